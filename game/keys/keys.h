#pragma once
// Every fixed key of the preferences store, with its kind and the default its readers pass. Game
// code names keys through these, never through string literals. Keys whose names come from scene
// configuration (a map's level-index key, the shop's selection keys, the free-spin flag, reward
// units) are strings held in scene fields and are not here; keys made from game data are made by
// the functions at the end.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/pref_key.h"

namespace mh::keys {

// ---- Level play and level selection ----
inline constexpr IntKey kTotalScore{"TotalScore", 0};        // the points balance
inline constexpr StringKey kSceneNameC{"SceneNameC", ""};    // the scene the loading scene opens
inline constexpr StringKey kSceneToLoad{"SceneToLoad", ""};  // the map last chosen; nothing reads it
inline constexpr IntKey kCurrentLevel{"CurrentLevel", 0};
inline constexpr IntKey kSelectedCarIndex{"SelectedCarIndex", 0};

// ---- Player ----
inline constexpr IntKey kPlayerIndex{"PlayerIndex", 0};
inline constexpr IntKey kHatsPlayer{"HatsPlayer", 0};
inline constexpr IntKey kAtkC{"AtkC", 0};
inline constexpr IntKey kDefC{"DefC", 0};
inline constexpr IntKey kHealthC{"HealthC", 0};

// ---- Rewards ----
inline constexpr StringKey kLastRewardTime{"LastRewardTime", ""};  // ISO 8601; empty = never claimed
inline constexpr IntKey kLastReward{"LastReward", 0};
inline constexpr IntKey kDebugTime{"DebugTime", 0};
inline constexpr IntKey kCurrentDay{"CurrentDay", 0};

// ---- Profile and audio ----
// The profile's readers pass their field's current text as the default; these are the labels'.
inline constexpr StringKey kPlayerName{"PlayerName", "Unknown"};
inline constexpr StringKey kPlayerAge{"PlayerAge", "12"};
inline constexpr StringKey kCountry{"Country", ""};
inline constexpr StringKey kEmail{"Email", ""};
inline constexpr IntKey kAvatarPlayer{"AvatarPlayer", 0};
inline constexpr FloatKey kMusic{"Music", 1.0f};
inline constexpr FloatKey kSound{"Sound", 1.0f};
inline constexpr FloatKey kMusicVolume{"musicVolume", 0.0f};
inline constexpr FloatKey kSfxVolume{"sfxVolume", 0.0f};

// ---- Settings: the window, the picture, the sound and the controls ----
// Written by the settings panel, the controls page and the window (app/window_settings.h); a value
// outside its range is logged and read as the default (game/frontend/stored_settings.h).
inline constexpr int32_t kWindowCentred = INT32_MIN;  // a window position never stored
inline constexpr IntKey kWindowWidth{"WindowWidth", 1280};
inline constexpr IntKey kWindowHeight{"WindowHeight", 720};
inline constexpr IntKey kWindowX{"WindowX", kWindowCentred};
inline constexpr IntKey kWindowY{"WindowY", kWindowCentred};
inline constexpr IntKey kFullScreen{"FullScreen", 0};  // 1 = full screen on the desktop's resolution
inline constexpr IntKey kVsync{"VSync", 1};
inline constexpr FloatKey kRenderScale{"RenderScale", 1.0f};  // share of the window's pixels drawn
inline constexpr float kRenderScaleMin = 0.5f, kRenderScaleMax = 1.0f;
inline constexpr FloatKey kMasterVolume{"MasterVolume", 1.0f};
inline constexpr IntKey kInvertLook{"InvertLook", 0};                 // 1 = looking up and down is reversed
inline constexpr FloatKey kLookSensitivity{"LookSensitivity", 1.0f};  // factor on the look axes
inline constexpr float kLookSensitivityMin = 0.25f, kLookSensitivityMax = 3.0f;
// The input bindings that differ from the defaults, in InputBindings' text form
// (engine/input/input_bindings.h); empty = every default.
inline constexpr StringKey kInputBindings{"InputBindings", ""};

// ---- Characters: last position and the temporary copy of the player's status ----
inline constexpr FloatKey kPlayerX{"PlayerX", 0.0f};
inline constexpr FloatKey kPlayerY{"PlayerY", 0.0f};
inline constexpr FloatKey kPlayerZ{"PlayerZ", 0.0f};
inline constexpr IntKey kPreviousSave{"PreviousSave", 0};
inline constexpr StringKey kTempName{"TempName", ""};
inline constexpr IntKey kTempID{"TempID", 0};
inline constexpr IntKey kTempPlayerLevel{"TempPlayerLevel", 0};
inline constexpr IntKey kTempPlayerATK{"TempPlayerATK", 0};
inline constexpr IntKey kTempPlayerDEF{"TempPlayerDEF", 0};
inline constexpr IntKey kTempPlayerMATK{"TempPlayerMATK", 0};
inline constexpr IntKey kTempPlayerMDEF{"TempPlayerMDEF", 0};
inline constexpr IntKey kTempPlayerEXP{"TempPlayerEXP", 0};
inline constexpr IntKey kTempPlayerMaxEXP{"TempPlayerMaxEXP", 0};
inline constexpr FloatKey kTempPlayerMaxHP{"TempPlayerMaxHP", 0.0f};
inline constexpr IntKey kTempPlayerMaxMP{"TempPlayerMaxMP", 0};
inline constexpr IntKey kTempPlayerSTP{"TempPlayerSTP", 0};
inline constexpr IntKey kTempPlayerSKP{"TempPlayerSKP", 0};
inline constexpr IntKey kTempCash{"TempCash", 0};
inline constexpr IntKey kTempWeaEquip{"TempWeaEquip", 0};
inline constexpr IntKey kTempSubEquip{"TempSubEquip", 0};
inline constexpr IntKey kTempArmoEquip{"TempArmoEquip", 0};
inline constexpr IntKey kTempAccEquip{"TempAccEquip", 0};
inline constexpr IntKey kTempQuestSize{"TempQuestSize", 0};
inline constexpr IntKey kTempQuestSlotSize{"TempQuestSlotSize", 0};

// ---- The framework's save slots and the minimap's own setting ----
inline constexpr IntKey kSaveSlot{"SaveSlot", 0};
inline constexpr IntKey kLoadgame{"Loadgame", 0};
inline constexpr FloatKey kMinimapCameraHeight{"MinimapCameraHeight", 0.0f};

// ---- Scripted events: the event steps' own variables, kept between runs ----
// "0"/"1" per boolean from index 0 (missing ones are false); "index:value" pairs joined by ","
// for the integers that are not 0.
inline constexpr StringKey kEventBooleans{"EventBooleans", ""};
inline constexpr StringKey kEventInts{"EventInts", ""};

// ---- Keys made from game data ----
namespace detail {
inline OwnedIntKey made(std::string_view head, std::string_view tail) {
  std::string name;
  name.reserve(head.size() + tail.size());
  name.append(head).append(tail);
  return {std::move(name), 0};
}
inline OwnedIntKey indexed(std::string_view family, int index) { return made(family, std::to_string(index)); }
}  // namespace detail

// The kill counter of a kind of animal: its character name.
inline OwnedIntKey killCounter(std::string_view characterName) { return detail::made(characterName, ""); }
// A level button's unlock flag: the button's object name ("Level 3").
inline OwnedIntKey levelUnlocked(std::string_view buttonName) { return detail::made(buttonName, ""); }
// Shop ownership flags: a hat by its object name, a skin by its texture's name, shirts and pants by
// their texture's name followed by " Shirts" or " Pants".
inline OwnedIntKey hatOwned(std::string_view hatName) { return detail::made(hatName, ""); }
inline OwnedIntKey skinOwned(std::string_view textureName) { return detail::made(textureName, ""); }
inline OwnedIntKey shirtOwned(std::string_view textureName) { return detail::made(textureName, " Shirts"); }
inline OwnedIntKey pantsOwned(std::string_view textureName) { return detail::made(textureName, " Pants"); }

// The indexed families of the temporary status copy: the family's name followed by the decimal index.
inline OwnedIntKey tempItem(int index) { return detail::indexed("TempItem", index); }
inline OwnedIntKey tempItemQty(int index) { return detail::indexed("TempItemQty", index); }
inline OwnedIntKey tempEquipm(int index) { return detail::indexed("TempEquipm", index); }
inline OwnedIntKey tempQuestp(int index) { return detail::indexed("TempQuestp", index); }
inline OwnedIntKey tempQuestslot(int index) { return detail::indexed("TempQuestslot", index); }
inline OwnedIntKey tempSkill(int index) { return detail::indexed("TempSkill", index); }
inline OwnedIntKey tempSkillList(int index) { return detail::indexed("TempSkillList", index); }

// A save-slot key: the framework's field name followed by the slot number. Its kind is the field's.
inline std::string saveSlotKey(std::string_view field, int slot) { return std::string(field) + std::to_string(slot); }

}  // namespace mh::keys
