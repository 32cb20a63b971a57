/*
 * Steps the world and, while a writer is set, gathers the input and actions that arrive between
 * steps into one pending entry. The entry is written just before the next step, numbered with the
 * frames already stepped, which is the index of the frame about to run.
 */
#include "tools/script/session.h"

#include <algorithm>
#include <cmath>

namespace mh::script {

Session::Session(World& world, float dt) : world_(world), dt_(dt) {}

void Session::step(int64_t count, float dt) {
  for (int64_t i = 0; i < count; ++i) {
    flushPending();
    world_.step(dt);
    ++frames_;
  }
}

int64_t Session::framesFor(double seconds) const {
  // A hair of tolerance so that 2.5 s at 1/60 is 150 frames, not 151.
  return std::max<int64_t>(0, int64_t(std::ceil(seconds / double(dt_) - 1e-6)));
}

void Session::stepSeconds(double seconds) { step(framesFor(seconds)); }

void Session::feed(InputEvent event) {
  if (writer_) pending_.input.push_back(event);
  world_.system<Input>().feed(std::move(event));
}

void Session::noteAction(std::vector<std::string> words) {
  if (writer_) pending_.actions.push_back(std::move(words));
}

void Session::flushPending() {
  if (!writer_) return;
  pending_.frame = frames_;
  writer_->write(pending_);
  pending_ = {};
}

bool Session::finishRecording(const std::string& digest, std::string& error) {
  if (!writer_) return true;
  // Input or actions that came after the last step go out here, under the same number as the end
  // line.
  flushPending();
  writer_->end(frames_, digest);
  const bool ok = writer_->ok(&error);
  writer_.reset();
  return ok;
}

}  // namespace mh::script
