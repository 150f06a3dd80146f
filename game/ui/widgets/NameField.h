#pragma once
// NameField: the player's name on the board, in the settings window. A tap begins typing (the platform's
// keyboard, or the page's input box); Enter keeps the name when the board would take it (PlayerName.h) and
// sends it, Esc or leaving the window keeps the old one. A name the board would refuse is not kept, and the
// field says what a name may be.
//
// Template fields: "_button" (the field, a Button), "_value" (its TextLabel: the name, or what is typed),
// "_placeholder" (shown while there is no name), "_invalid" (shown after a name that was not kept).

#include <cstdint>

#include "engine/core/Component.h"

namespace vx {
class Button;
class SceneObject;
class TextLabel;
} // namespace vx

namespace voltrix {

class IBoardService;

class NameField final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

private:
  void BeginTyping();
  void EndTyping(const std::string* committed);
  void ShowName();

  vx::Button* _button = nullptr;           // in the field's tree
  vx::TextLabel* _value = nullptr;         // in the field's tree
  vx::SceneObject* _placeholder = nullptr; // in the field's tree
  vx::SceneObject* _invalid = nullptr;     // in the field's tree
  IBoardService* _board = nullptr;         // a service: outlives the field
  bool _typing = false;
  std::uint32_t _shownVersion = 0; // the entry's version the value shows
};

} // namespace voltrix
