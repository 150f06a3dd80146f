/*
 * Edits the player's name through the engine's shared text entry. A click starts typing, OnFrame
 * polls the entry while _typing is set, and EndTyping hands a committed text to the board. The
 * name is not kept here: ShowName reads it from the board, so after each attempt the label shows
 * what the board holds.
 */
#include "game/ui/widgets/NameField.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TextEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/board/IBoardService.h"
#include "game/board/PlayerName.h"
#include "game/services/AllServices.h"

namespace voltrix {

VX_REGISTER_COMPONENT(NameField);

namespace {

vx::TextEntry& Entry() { return vx::Engine::Current().GetInput().Text(); }

} // namespace

void NameField::Configure(vx::ConfigReader& reader) {
  reader.Reference("_button", _button);
  reader.Reference("_value", _value);
  reader.Reference("_placeholder", _placeholder);
  reader.Reference("_invalid", _invalid);
}

void NameField::OnCreated() {
  _board = AllServices::Container().Single<IBoardService>();
  _button->AddClickListener(this, &NameField::BeginTyping);
  _invalid->SetActive(false);
  ShowName();
}

void NameField::OnDestroyed() { _button->RemoveClickListener(this, &NameField::BeginTyping); }

void NameField::ShowName() {
  // Without a board the name reads as empty and the placeholder shows.
  const std::string name = _board != nullptr ? _board->PlayerName() : std::string();
  _value->SetText(name);
  _placeholder->SetActive(name.empty());
}

void NameField::BeginTyping() {
  if (_board == nullptr) return;
  _typing = true;
  _invalid->SetActive(false);
  _placeholder->SetActive(false);
  vx::TextEntry& entry = Entry();
  entry.Begin(_board->PlayerName(), kMaxPlayerNameCharacters);
  // One behind the current version, so the next OnFrame sees a change and draws the starting text
  // with its caret.
  _shownVersion = entry.Version() - 1;
}

void NameField::OnFrame() {
  if (!_typing) return;
  vx::TextEntry& entry = Entry();
  // Taken before the Active check, so a commit that also ends the entry is not treated as a
  // cancel.
  if (std::optional<std::string> committed = entry.TakeCommitted()) {
    EndTyping(&*committed);
    return;
  }
  if (!entry.Active()) {
    EndTyping(nullptr);
    return;
  }
  if (entry.Version() == _shownVersion) return;
  _shownVersion = entry.Version();
  // The caret shows that the field takes what is typed.
  _value->SetText(entry.Text() + "_");
}

void NameField::EndTyping(const std::string* committed) {
  _typing = false;
  // An unchanged name is not sent, and the invalid mark stays hidden as BeginTyping left it.
  if (committed != nullptr && *committed != _board->PlayerName())
    _invalid->SetActive(!_board->SetPlayerName(*committed));
  ShowName();
}

void NameField::OnDisabled() {
  // The entry is shared, so it is cancelled only when this field was the one typing.
  if (!_typing) return;
  _typing = false;
  Entry().Cancel();
}

} // namespace voltrix
