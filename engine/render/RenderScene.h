#pragma once
// RenderScene: the render model the app's renderer walks each frame — the cameras, mesh renderers and
// particle systems that are enabled and active, in the order they became so. Components add and remove
// themselves; nobody else writes these lists.

#include <vector>

namespace vx {

class Engine;

class Camera;
class MeshRenderer;
class ParticleSystem;

class RenderScene final {
public:
  explicit RenderScene(Engine& engine);

  const std::vector<Camera*>& Cameras() const { return _cameras; }
  const std::vector<MeshRenderer*>& MeshRenderers() const { return _meshRenderers; }
  const std::vector<ParticleSystem*>& ParticleSystems() const { return _particleSystems; }

  // Which of the scene look's variants the world wears (0 the base one); the game raises it with the
  // road's difficulty. The renderer eases from one to the next.
  int LookLevel() const { return _lookLevel; }
  void SetLookLevel(int level) { _lookLevel = level; }

  void Add(Camera& camera) { _cameras.push_back(&camera); }
  void Remove(Camera& camera) { Erase(_cameras, &camera); }
  void Add(MeshRenderer& renderer) { _meshRenderers.push_back(&renderer); }
  void Remove(MeshRenderer& renderer) { Erase(_meshRenderers, &renderer); }
  void Add(ParticleSystem& system) { _particleSystems.push_back(&system); }
  void Remove(ParticleSystem& system) { Erase(_particleSystems, &system); }

private:
  template <class T> static void Erase(std::vector<T*>& list, T* item) { std::erase(list, item); }

  std::vector<Camera*> _cameras;
  std::vector<MeshRenderer*> _meshRenderers;
  std::vector<ParticleSystem*> _particleSystems;
  int _lookLevel = 0;
};

} // namespace vx
