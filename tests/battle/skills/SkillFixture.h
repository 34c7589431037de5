#pragma once

#include <string>
#include <vector>

#include "battle/skills/SkillController.h"
#include "battle/skills/SkillSelect.h"
#include "battle/units/UnitFixture.h"
#include "engine/audio/AudioModule.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Time.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/services/AudioController.h"

namespace vex::test {

// A zombie as the skills see it: the hit log's body, and every freeze noted instead of acted on.
class SkillTarget : public HitLog {
public:
    std::vector<float> freezes;
    void GetFreeze(float seconds) override { freezes.push_back(seconds); }
};

// The unit field with what the skills need besides: the shipped skill table (levels from the
// store, so a test may set "UpgradeSkill_<id>" before Build), the quest counters, the skills
// root and the four edge markers of the game's scene (the left and right ones with their
// trigger boxes), the sound service with every one-shot recorded, and the match running.
class SkillFieldTest : public UnitFieldTest {
protected:
    // `rate`: frames per second of the fixed step.
    explicit SkillFieldTest(int rate = 60) : UnitFieldTest(1.0 / rate) {
        audio = &AudioModule::Install(engine).system;
        audio->RecordEvents(true);
    }
    ~SkillFieldTest() override { Time::SetTimeScale(1); }

    void BuildSkills(int gold = 1000) {
        world().CreateObject("Skill Table")->AddComponent<SkillDataController>();
        world().CreateObject("Quest Table")->AddComponent<QuestDataController>();
        world().CreateObject("Audio")->AddComponent<AudioController>();
        Build({UnitRow{}}, gold);
        GameObject* root = gameplay->gameplayRoot.Get();
        gameplay->skillsRoot = world().CreateObject("Skills", root);
        const struct {
            const char* name;
            Vec3 position;
            bool box;
        } edges[4] = {{"OutOfScreenLeft", {-60, 360, 0}, true},
                      {"OutOfScreenTop", {640, 800, 0}, false},
                      {"OutOfScreenRight", {1340, 360, 0}, true},
                      {"OutOfScreenBottom", {640, -80, 0}, false}};
        for (int i = 0; i < 4; ++i) {
            GameObject* edge = world().CreateObject(edges[i].name, root);
            edge->transform.SetLocalPosition(edges[i].position);
            if (edges[i].box) {
                auto* box = edge->AddComponent<BoxCollider2D>();
                box->SetSize({40, 900});
                box->isTrigger = true;
            }
            gameplay->outOfScreenPos[i] = edge;
        }
        Master::isGameStart = true;
        Frames(1);
    }

    // A skill-bar button for skill `index` of the table, above the field like the game's.
    SkillSelect* Button(size_t index, bool locked = false) {
        GameObject* object = UITools::AddChild(
            gameplay->gameplayRoot.Get(), Master::GetGameObjectInPrefabs(SkillSelect::PrefabPath));
        object->transform.SetLocalPosition({1000.0f + 104.0f * static_cast<float>(index), 600, 0});
        auto* button = object->GetComponent<SkillSelect>();
        button->skillData = Master::SkillData->listSkillsData.at(index);
        button->isLock = locked;
        button->SetInfo();
        Frames(1);
        return button;
    }

    // Press on the button, drag to the screen point and let go there.
    void DragTo(SkillSelect* button, Vec2 target) {
        Down(ScreenOf(button->gameObject()));
        Move(target);
        Move(target);
        Up(target);
    }

    // The design-pixel point of a field position (the battle root's units).
    Vec2 FieldPoint(float x, float y) const {
        GameObject* root = gameplay->gameplayRoot.Get();
        return gameplay->camera->WorldToScreenPoint(root->transform.TransformPoint({x, y, 0}));
    }

    // A zombie at field x in lane 1, as the skills see it.
    SkillTarget* Target(float x, int layer = Layers::Gameplay) {
        GameObject* z = world().CreateObject("Zombie", gameplay->enemiesRoot.Get());
        z->tag = "Enemy";
        z->layer = layer;
        z->transform.SetLocalPosition({x, -30, 0});
        BoxCollider2D* box = z->AddComponent<BoxCollider2D>();
        box->SetSize({64, 104});
        box->SetOffset({0, -12});
        auto actor = std::make_shared<SkillTarget>();
        z->Attach(actor, false);
        lanes->SetCharacterAtLane(z, 1);
        return actor.get();
    }

    template <class T>
    std::vector<T*> SkillsOf() const {
        return gameplay->skillsRoot->GetComponentsInChildren<T>();
    }

    struct Sound {
        std::string name;
        float volume;
        bool operator==(const Sound&) const = default;
    };
    // The one-shot sounds played since the last call, by name, in order.
    std::vector<Sound> TakeSounds() {
        std::vector<Sound> out;
        const auto& events = audio->Events();
        for (; soundsSeen < events.size(); ++soundsSeen)
            if (events[soundsSeen].kind == AudioEventKind::PlayOneShot) {
                const std::string& clip = events[soundsSeen].clip;
                out.push_back({clip.substr(clip.rfind('/') + 1), events[soundsSeen].volume});
            }
        return out;
    }

    AudioSystem* audio = nullptr;
    size_t soundsSeen = 0;

    static int Counter(const char* quest) {
        return PrefStore::Current().GetInt(std::string("CurrentProgressValueQuest_") + quest, 0);
    }
};

}  // namespace vex::test
