#include "game/road/ItemAnimator.h"

#include "engine/core/Config.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/road/ItemBehaviourTemplate.h"
#include "game/road/ModelHolder.h"
#include "game/road/ShadowHolder.h"

namespace voltrix {

VX_REGISTER_COMPONENT(ItemAnimator);

void ItemAnimator::Configure(vx::ConfigReader& config) {
  config.Reference("_modelHolder", _modelHolder);
  config.Reference("_shadowHolder", _shadowHolder);
}

void ItemAnimator::OnPhysicsStep() {
  const ItemBehaviourTemplate* behaviourTemplate = _behaviourTemplate.Get();
  if (behaviourTemplate == nullptr) return;
  MoveModel(*behaviourTemplate);
  MoveShadow(*behaviourTemplate);
}

void ItemAnimator::MoveModel(const ItemBehaviourTemplate& behaviourTemplate) {
  const float height = behaviourTemplate.ModelHolder().GetTransform().Position().y;
  vx::Transform& model = _modelHolder->GetTransform();
  // The model holder is normally the item's own child: then one world matrix of the item gives both the
  // item's place and the model's new local position (this runs for every item on the road, every step).
  const glm::mat4 item = GetTransform().WorldMatrix();
  const glm::vec3 target{item[3].x, height, item[3].z};
  if (model.Parent() == &GetTransform())
    model.SetLocalPosition(glm::vec3(GetTransform().InverseWorldMatrix() * glm::vec4(target, 1.0f)));
  else
    model.SetPosition(target);
}

void ItemAnimator::MoveShadow(const ItemBehaviourTemplate& behaviourTemplate) {
  const glm::vec3& pulse = behaviourTemplate.ShadowHolder().GetTransform().LocalScale();
  vx::Transform& shadow = _shadowHolder->GetTransform();
  shadow.SetLocalScale({pulse.x, shadow.LocalScale().y, pulse.z});
}

} // namespace voltrix
