#pragma once
// The pictures of the daily rewards and the prize wheel, made in code: coins ("RewardCoins"), a
// bag of coins ("RewardCoinBag"), a treasure chest ("RewardChest"), the claimed tick
// ("RewardClaimed"), the wheel's face with eight coloured segments ("WheelFace", segment i
// centred i x 45 degrees clockwise from the top) and its pointer ("WheelPointer").
#include "engine/render/textures.h"

namespace mh::art {

Textures::Set makeRewardPictures();

}  // namespace mh::art
