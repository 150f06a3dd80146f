#include "game/flow/GameBootstrapper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/states/BootstrapState.h"
#include "game/localization/LabelKeyCheck.h"
#include "game/localization/StringDatabase.h"

namespace voltrix {

VX_REGISTER_COMPONENT(GameBootstrapper);

void GameBootstrapper::Configure(vx::ConfigReader& reader) { reader.Template("_curtainTemplate", _curtainTemplate); }

void GameBootstrapper::OnCreated() {
  vx::Templates& templates = vx::Engine::Current().GetTemplates();
  // The curtain is the first text on screen: its content and the tables are checked before it shows.
  StringDatabase().CheckTablesShareKeys();
  CheckLabelKeys(templates, _curtainTemplate.path);
  vx::SceneObject& curtainObject = templates.Instantiate(_curtainTemplate);
  LoadingCurtain& curtain = templates.RequireOnRoot<LoadingCurtain>(curtainObject, _curtainTemplate.path, "LoadingCurtain");
  _game = std::make_unique<Game>(*this, curtain);
  // Runs the synchronous part of the boot chain before this object is marked to survive scene loads.
  _game->StateMachine->Enter<BootstrapState>();
  Owner().MarkPersistent();
}

} // namespace voltrix
