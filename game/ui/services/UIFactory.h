#pragma once

#include "game/services/progress/ProgressParticipants.h"
#include "game/ui/services/IUIFactory.h"

namespace voltrix {

class IAssetProvider;
class IStaticDataService;
class GameStateMachine;
class IPersistentProgressService;
class ISoundService;
class IAdsService;

class UIFactory final : public IUIFactory {
public:
  UIFactory(IAssetProvider* assets, IStaticDataService* staticData, GameStateMachine* stateMachine,
            IPersistentProgressService* progressService, ISoundService* soundService, IAdsService* adsService)
      : _assets(assets), _staticData(staticData), _stateMachine(stateMachine), _progressService(progressService),
        _soundService(soundService), _adsService(adsService) {}

  const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const override { return _participants.Readers(); }
  const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const override { return _participants.Writers(); }
  void CreateUIRoot() override {}
  vx::SceneObject* CreateLobby() override { return nullptr; }

private:
  [[maybe_unused]] IAssetProvider* _assets;
  [[maybe_unused]] IStaticDataService* _staticData;
  [[maybe_unused]] GameStateMachine* _stateMachine;
  [[maybe_unused]] IPersistentProgressService* _progressService;
  [[maybe_unused]] ISoundService* _soundService;
  [[maybe_unused]] IAdsService* _adsService;
  ProgressParticipants _participants;
};

} // namespace voltrix
