/*
 * Fills two kinds of lookup: the class factory's table from a pool tag to the package class that
 * drives its copies, and the engine's tables from a name to a component class or a method.
 * RegisterPackageClasses is the one entry and runs straight through, packages first and components
 * after. The package keys come from GlobalStringConst by enum value, so a row follows its tag if
 * the text changes. The component keys are plain literals, so their spelling is a contract with
 * the templates that use them.
 */
#include "course/package/PackageClasses.h"

#include "course/effect/EffectPackage.h"
#include "course/item/BoxItemCollider.h"
#include "course/item/CoinCollider.h"
#include "course/item/ItemCollider.h"
#include "course/item/MeatCollider.h"
#include "course/item/SpecialItemCollider.h"
#include "course/obstacle/BeastCollider.h"
#include "course/obstacle/BullCollider.h"
#include "course/obstacle/BulletAnimatorController.h"
#include "course/obstacle/BulletCollider.h"
#include "course/obstacle/Chomper.h"
#include "course/obstacle/ChomperCollider.h"
#include "course/obstacle/CrabCollider.h"
#include "course/obstacle/KnockAwayCollider.h"
#include "course/obstacle/NearTriggerCollider.h"
#include "course/package/BoxItemPackage.h"
#include "course/package/BullPackage.h"
#include "course/package/BulletPackage.h"
#include "course/package/CharacterCagePackage.h"
#include "course/package/ChomperPackage.h"
#include "course/package/CrabPackage.h"
#include "course/package/DecorateUfoPackage.h"
#include "course/package/EasterEggTreePackage.h"
#include "course/package/ItemPackage.h"
#include "course/package/LandformPackage.h"
#include "course/package/MeatPackage.h"
#include "course/package/NearTriggerObjectPackage.h"
#include "course/package/ObstaclePackage.h"
#include "course/package/SkeletonsPackage.h"
#include "course/package/SpecialItemPackage.h"
#include "course/package/TombPackage.h"
#include "course/package/TreePackage.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodRegistry.h"
#include "frame/ClassFactory.h"
#include "frame/GlobalStringConst.h"
#include "pools/PrefabElement.h"

#include <string>

namespace {

// Package appears in no parameter and cannot be deduced, so each call has to name it. The key is
// whatever text GetString yields for the tag: Row<CrabPackage>(factory, TagType::Crab) files
// CrabPackage under the string that stands for Crab.
template <class Package>
void Row(ClassFactory& factory, TagType tag) {
    factory.PrefabPackages.Register<Package>(std::string(GlobalStringConst::GetString(tag)));
}

} // namespace

void RegisterPackageClasses(ClassFactory& factory) {
    Row<TreePackage>(factory, TagType::Tree);
    Row<BullPackage>(factory, TagType::Bull);
    Row<BulletPackage>(factory, TagType::Bullet);
    // One template serves both cage tags. The bool makes two distinct classes, so each needs its
    // own row, and the flag has to stay paired with its tag: true with Finded, false with
    // Unfinded.
    Row<CharacterCagePackageOf<true>>(factory, TagType::CharacterCageFinded);
    Row<CharacterCagePackageOf<false>>(factory, TagType::CharacterCageUnfinded);
    Row<CrabPackage>(factory, TagType::Crab);
    Row<TombPackage>(factory, TagType::Tomb);
    Row<ChomperPackage>(factory, TagType::Chomper);
    Row<SkeletonsPackage>(factory, TagType::Skeletons);
    Row<ObstaclePackage>(factory, TagType::Obstacle);
    // The tag is given twice, once to fix the class and once as the key it is filed under. The two
    // must agree, or a copy with one tag would be driven by a package built for another.
    Row<NearTriggerObjectPackageOf<TagType::Shark>>(factory, TagType::Shark);
    Row<NearTriggerObjectPackageOf<TagType::Magma>>(factory, TagType::Magma);
    Row<NearTriggerObjectPackageOf<TagType::Meteor>>(factory, TagType::Meteor);
    Row<NearTriggerObjectPackageOf<TagType::Mammoth>>(factory, TagType::Mammoth);
    Row<EffectPackage>(factory, TagType::Effect);
    Row<LandformPackage>(factory, TagType::Landform);
    Row<ItemPackage>(factory, TagType::Item);
    Row<SpecialItemPackage>(factory, TagType::SpecialItem);
    Row<DecorateUfoPackage>(factory, TagType::DecorateUfo);
    Row<MeatPackage>(factory, TagType::Meat);
    Row<EasterEggTreePackage>(factory, TagType::EasterEggTree);
    Row<BoxItemPackage>(factory, TagType::BoxItem);

    // The parts the packages read from their copies, so that templates can name them.
    engine::ComponentRegistry::Register<NearTriggerCollider>("NearTriggerCollider");
    // Renaming the C++ class leaves the literal, and so the templates, as they are; changing the
    // literal cuts off the templates that still use the old name.
    engine::ComponentRegistry::Register<BullCollider>("BullCollider");
    engine::ComponentRegistry::Register<ChomperCollider>("ChomperCollider");
    engine::ComponentRegistry::Register<Chomper>("Chomper");
    // Filed under a literal too, so the member can be renamed without changing the name it is
    // looked up by.
    engine::RegisterMethod<Chomper>("ChomperDead", &Chomper::ChomperDead);
    engine::ComponentRegistry::Register<CrabCollider>("CrabCollider");
    engine::ComponentRegistry::Register<BulletAnimatorController>("BulletAnimatorController");
    engine::ComponentRegistry::Register<BulletCollider>("BulletCollider");
    // This collider and the next three have no header of their own name among the includes and
    // arrive through another one, so removing an include that looks idle can break these rows.
    engine::ComponentRegistry::Register<SharkCollider>("SharkCollider");
    engine::ComponentRegistry::Register<MammothCollider>("MammothCollider");
    engine::ComponentRegistry::Register<RockCollider>("RockCollider");
    engine::ComponentRegistry::Register<SkeletonCollider>("SkeletonCollider");
    engine::ComponentRegistry::Register<ItemCollider>("ItemCollider");
    engine::ComponentRegistry::Register<BoxItemCollider>("BoxItemCollider");
    engine::ComponentRegistry::Register<CoinCollider>("CoinCollider");
    engine::ComponentRegistry::Register<MeatCollider>("MeatCollider");
    engine::ComponentRegistry::Register<SpecialItemCollider>("SpecialItemCollider");
}
