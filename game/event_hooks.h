#pragma once

namespace mh::game {

// Connects the scripted events to the pieces above them: the character status, inventory, quest
// list and attack controller of combat, and the follow camera of the player.
void installEventHooks();

}  // namespace mh::game
