#pragma once
// Script commands for gamepads, played on SDL's virtual joysticks through the game's own desktop
// mapping (so a scripted pad is opened, mapped and dropped exactly as a real one):
//   pad attach [xbox|playstation|nintendo|generic]   plug a pad in (default xbox)
//   pad detach                                       pull out the pad plugged in last
//   pad button NAME down|up|tap                      a button of that pad ("a", "start", "left shoulder", ...)
//   pad axis NAME VALUE                              leftx, lefty, rightx, righty (-1..1; y grows
//                                                    downwards), lefttrigger, righttrigger (0..1)
// Only SDL's game controller subsystem is started, on the first pad command; real pads on the
// machine are ignored.
#include <optional>
#include <string>
#include <vector>

#include "tools/script/command.h"

namespace mh::script {

std::optional<Command> parsePad(const std::vector<std::string>& words, std::string& error);

}  // namespace mh::script
