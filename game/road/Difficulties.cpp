/*
 * Maps each difficulty to a fixed name.
 */
#include "game/road/Difficulties.h"

namespace voltrix {

const char* DifficultiesName(Difficulties difficulties) {
  switch (difficulties) {
  // Also covers Default, which has the same value; a separate case for it would be a duplicate and
  // not compile.
  case Difficulties::Easy: return "Easy";
  case Difficulties::Medium: return "Medium";
  case Difficulties::Hard: return "Hard";
  case Difficulties::VeryHard: return "VeryHard";
  case Difficulties::Booster: return "Booster";
  }
  return "";
}

} // namespace voltrix
