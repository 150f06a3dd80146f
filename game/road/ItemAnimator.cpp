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
  const vx::Transform& item = GetTransform();
  const glm::vec4& place = item.WorldMatrix()[3];
  // The model holder is normally the item's own child: the model then sits the height's difference from
  // the item straight up, in the item's space (this runs for every item on the road, every step, and
  // needs nothing of the item's place but its height).
  if (model.Parent() == &item)
    model.SetLocalPosition(item.WorldVectorToLocal({0.0f, height - place.y, 0.0f}));
  else
    model.SetPosition({place.x, height, place.z});
}

void ItemAnimator::MoveShadow(const ItemBehaviourTemplate& behaviourTemplate) {
  const glm::vec3& pulse = behaviourTemplate.ShadowHolder().GetTransform().LocalScale();
  vx::Transform& shadow = _shadowHolder->GetTransform();
  shadow.SetLocalScale({pulse.x, shadow.LocalScale().y, pulse.z});
}

} // namespace voltrix
