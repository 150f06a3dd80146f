#include "game/flow/GameRunner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "game/flow/GameBootstrapper.h"

namespace voltrix {

VX_REGISTER_COMPONENT(GameRunner);

void GameRunner::Configure(vx::ConfigReader& reader) { reader.Template("_bootstrapperTemplate", _bootstrapperTemplate); }

void GameRunner::OnCreated() {
  vx::Engine& engine = vx::Engine::Current();
  if (engine.GetWorld().FindComponent<GameBootstrapper>() != nullptr) return;
  vx::SceneObject& bootstrapper = engine.GetTemplates().Instantiate(_bootstrapperTemplate);
  // Without it the game would sit on the first scene with nothing on screen and nothing said.
  engine.GetTemplates().RequireOnRoot<GameBootstrapper>(bootstrapper, _bootstrapperTemplate.path, "GameBootstrapper");
}

} // namespace voltrix
