/*
 * Plays the character list as a finger would, for tests built on CharacterListTest. SetUp opens
 * the list from the hub and notes which position is centred; SwipeTo then drags by the distance
 * from that position and updates it. Part and Item look up objects under the list's content.
 */
#include "support/CharacterListFinger.h"

#include "data/CharacterData.h"
#include "engine/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UiRoot.h"
#include "support/ScreenTaps.h"
#include "ui/UiManager.h"

#include <optional>
#include <stdexcept>

namespace characterlist {

namespace {

constexpr int SwipeSteps = 12;
// The strip's spring settles well within this.
constexpr int SnapFrames = 90;

} // namespace

// Adds to the hub's options three characters already found and a level of 2 for type 2, so the
// list has known content.
GameHarness::Options Player() {
    GameHarness::Options options = hubtest::HubOptions();
    options.StoredInts.emplace_back("CharacterData10Finded", 1);
    options.StoredInts.emplace_back("CharacterData11Finded", 1);
    options.StoredInts.emplace_back("CharacterData20Finded", 1);
    options.StoredInts.emplace_back("CharacterType2Level", 2);
    return options;
}

void CharacterListTest::SetUp() {
    HubTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so it has to be asked for here
    // before the hub is touched.
    if (HasFatalFailure()) {
        return;
    }
    // The bars slide in.
    Step(60);
    Tap("CharacterButton");
    ASSERT_EQ(Hub().State, EduState::Level2) << "the paw button did not open the character list";
    Step(SnapFrames);
    // SwipeTo measures from this value, so it must match the character in the middle when the list
    // opens.
    m_centred = PositionOf(Game().SelectCharacterId);
}

engine::GameObject& CharacterListTest::Part(const std::string& path) {
    engine::GameObject* root = UiManager::Instance()->GetLayer(UiLayerType::MainLayer)->GetGameObject();
    const std::string content = "CharacterSelectLayer/Content";
    engine::GameObject* part = root->FindChild(path.empty() ? content : content + "/" + path);
    if (!part) {
        throw std::runtime_error("the character list has no " + path);
    }
    return *part;
}

// The position is the child's index in the grid, so the grid must keep its children in list order.
engine::GameObject& CharacterListTest::Item(int position) {
    return *Part("CharacterSelectScroll/Grid").GetTransform().GetChild(position)->GetGameObject();
}

int CharacterListTest::PositionOf(int characterId) {
    return Store().GetCharacterData()->GetCharacterRealOrder(characterId);
}

void CharacterListTest::SwipeTo(int position) {
    const std::optional<glm::vec2> from = ButtonPoint(m_game.Engine(), "CharacterSelectScroll");
    ASSERT_TRUE(from) << "the strip cannot be touched";
    auto& device = dynamic_cast<engine::HeadlessBackend&>(m_game.Engine().Device());
    const glm::vec2 screen(static_cast<float>(device.ScreenWidth()),
                           static_cast<float>(device.ScreenHeight()));
    const float cells = static_cast<float>(position - m_centred);
    // The strip follows the finger, so a later position needs a drag to the left: from 2 to 5 is
    // three cells, and the finger moves three scaled cell widths towards smaller x.
    const glm::vec2 to = *from - glm::vec2(cells * CellWidth * engine::UiRoot::Scale(screen), 0.0f);
    DragScreen(m_game.Engine(), *from, to, SwipeSteps);
    Step(SnapFrames - 1);
    m_centred = position;
}

void CharacterListTest::Tap(const char* name) {
    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), name)) << "the player could not tap " << name;
}

} // namespace characterlist
