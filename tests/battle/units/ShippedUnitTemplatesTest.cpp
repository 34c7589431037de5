/*
 * Checks the game's own templates and clips against the names and paths that tie them together.
 * The constructor puts all eight ids in one table and builds the field, so every test starts with
 * the battle roots ready. Four tests then walk the ids, deriving class names, folders and template
 * paths from each; the last looks at the bar button alone. Only the unit table is written here, so
 * the clips and templates loaded are the game's.
 */
#include <string>

#include "battle/units/UnitSelect.h"
#include "battle/units/UnitFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"

namespace vex::test {
namespace {

// The game's own unit, bar and projectile templates, made as the game makes them.
class ShippedUnitTemplates : public UnitFieldTest {
protected:
    ShippedUnitTemplates() {
        std::vector<UnitRow> rows;
        for (const char* id : kIds) {
            // Just the id matters here; health, range, ammo and the rest keep the defaults of
            // UnitRow.
            UnitRow row;
            row.id = id;
            rows.push_back(row);
        }
        // Called once with all rows, since each Build writes the whole table anew and creates
        // another field.
        Build(rows);
    }
    // Kept as text because the leading zero is part of every name: "01" gives Unit01, Unit_01 and
    // the projectile suffix. An id added here joins all four looping tests.
    static constexpr const char* kIds[] = {"01", "02", "03", "04", "05", "06", "07", "08"};
};

TEST_F(ShippedUnitTemplates, EveryKindCarriesItsClassPartsAndOverlay) {
    for (const char* id : kIds) {
        SCOPED_TRACE(id);
        UnitController* unit = Place(id);
        // Compared as text; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(unit->TypeName(), (std::string("Unit") + id).c_str());
        EXPECT_EQ(unit->unitID, id);
        EXPECT_EQ(unit->gameObject()->tag, "Unit");
        EXPECT_NE(unit->boxCollider2D, nullptr);
        EXPECT_NE(unit->spriteRenderer, nullptr);
        // ASSERT rather than EXPECT because the loop below dereferences the animator; a failure
        // ends the test, leaving later ids unchecked.
        ASSERT_NE(unit->animator, nullptr);
        for (const char* state : {"Idle", "Shoot", "Reload", "Dead"})
            EXPECT_TRUE(unit->animator->HasState(state)) << state;
        EXPECT_NE(unit->general, nullptr);
        EXPECT_NE(unit->normalSpawnBullet, nullptr);
        EXPECT_NE(unit->upgradeSpawnBullet, nullptr);
        EXPECT_NE(unit->healthShootBar, nullptr);
        EXPECT_NE(unit->healthBar, nullptr);
        EXPECT_NE(unit->shootBar, nullptr);
        EXPECT_NE(unit->reloadAlert, nullptr);
        EXPECT_NE(unit->upgradeAlert, nullptr);
        ASSERT_NE(unit->upgradeBar, nullptr);
        EXPECT_NE(unit->upgradeBar->gameObject()->GetComponent<AudioSource>(), nullptr);
        EXPECT_NE(unit->priceUpgrade, nullptr);
        EXPECT_NE(unit->freezeEffect, nullptr);
        // Place has already run the unit's start, so this is the state a freshly placed unit
        // shows.
        EXPECT_FALSE(unit->reloadAlert->ActiveSelf());
        EXPECT_FALSE(unit->freezeEffect->gameObject()->ActiveSelf());
        // The muzzle is in front of the unit.
        EXPECT_GT(unit->normalSpawnBullet->transform.Position().x, unit->transform().Position().x);
    }
}

// One clip set serves both looks and all four actions: every frame a clip names must exist in
// every folder of its unit.
TEST_F(ShippedUnitTemplates, EveryClipFrameExistsInAllEightFolders) {
    for (const char* id : kIds) {
        for (const char* state : {"Idle", "Shoot", "Reload", "Dead"}) {
            auto clip = AnimationClip::Load(std::string("Animations/Unit_") + id + "/" + state);
            ASSERT_NE(clip, nullptr) << id << " " << state;
            for (const auto& key : clip->Keys()) {
                // Keeps what follows the last slash: ".../Normal/Idle/0" gives "0". Without a
                // slash, rfind returns npos, and adding 1 wraps to 0, so the whole name stays.
                const std::string frame = key.sprite.substr(key.sprite.rfind('/') + 1);
                // Two looks times four actions make the eight folders, tried for each key
                // whichever state its clip belongs to.
                for (const char* look : {"Normal", "Upgrade"})
                    for (const char* action : {"Idle", "Shoot", "Reload", "Dead"}) {
                        const std::string path = std::string("Textures/Characters/Units/Unit_") +
                                                 id + "/" + look + "/" + action + "/" + frame;
                        EXPECT_TRUE(Resources::Resolve(path, {".png", ".svg"})) << path;
                    }
            }
        }
    }
}

TEST_F(ShippedUnitTemplates, EveryProjectileTemplateHasItsControllerAndBuilds) {
    for (const char* id : kIds) {
        for (const std::string suffix : {"", "_Upgrade"}) {
            const std::string path = std::string(UnitController::BulletPrefabBase) + id + suffix;
            auto tmpl = Template::Load(path);
            // An upgraded kind lacking its own template fires the plain one, so a missing file
            // could go unnoticed in play; here it fails.
            ASSERT_NE(tmpl, nullptr) << path;
            GameObject* b = UITools::AddChild(gameplay->gameplayRoot.Get(), tmpl);
            auto* bullet = b->GetComponent<BulletController>();
            ASSERT_NE(bullet, nullptr) << path;
            Frames(1);  // its start: a holder hands its damage to the pieces
            for (const auto& child : b->Children()) {
                // The picture child needs no controller; every other direct child counts as a
                // piece that does.
                if (child->name == "Sprite") continue;
                EXPECT_NE(child->GetComponent<BulletController>(), nullptr) << path;
            }
        }
    }
}

TEST_F(ShippedUnitTemplates, EveryProjectileClipShowsPicturesThatExist) {
    for (const char* id : kIds) {
        for (const std::string suffix : {"", "_Upgrade"}) {
            const std::string folder = std::string("Animations/Bullets/Bullet_") + id + suffix;
            // Clips are listed rather than named, so a new one is covered automatically, and a
            // folder listing none passes.
            for (const std::string& name : Resources::ListFolder(folder, {".xml"})) {
                auto clip = AnimationClip::Load(folder + "/" + name);
                ASSERT_NE(clip, nullptr) << folder << "/" << name;
                // The key's full path is checked as written, with no swapping of folders as for
                // unit clips.
                for (const auto& key : clip->Keys())
                    EXPECT_TRUE(Resources::Resolve(key.sprite, {".png", ".svg"})) << key.sprite;
            }
        }
    }
}

TEST_F(ShippedUnitTemplates, BarButtonHasItsNamedParts) {
    auto tmpl = Master::GetGameObjectInPrefabs(UnitSelect::PrefabPath);
    ASSERT_NE(tmpl, nullptr);
    GameObject* button = UITools::AddChild(gameplay->gameplayRoot.Get(), tmpl);
    EXPECT_NE(button->GetComponent<UnitSelect>(), nullptr);
    EXPECT_NE(button->GetComponent<BoxCollider2D>(), nullptr);
    for (const char* part : {"Icon", "Price", "PriceLabel", "BGCountdown", "BlockByEnemy"})
        EXPECT_NE(Master::GetChildByName(button, part), nullptr) << part;
}

}  // namespace
}  // namespace vex::test
