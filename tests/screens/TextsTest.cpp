// The words the interface shows, read off the running game scene: one house style of capitals for
// the HUD, the complete screen, the side screens and the popups, captions that read over the
// board, and light words that read on any face.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/media/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "TextContrast.h"
#include "screens/CompleteRoot.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

// A text of the interface and whether it names something (a control's words or a title).
struct ShownText {
  std::string path;  // object names from the canvas down
  std::string words;
  bool naming = false;
  const engine::Text* text = nullptr;
};

// Every text under `node`, shown or not, that is on a control or a title when `naming` already is.
void CollectTexts(const engine::Transform& node, const std::string& path, bool naming, std::vector<ShownText>& texts) {
  const engine::GameObject& object = node.gameObject();
  const std::string here = path + "/" + object.name();
  naming = naming || object.name() == "title" || object.GetComponent<engine::Button>() != nullptr;
  if (const auto* text = object.GetComponent<engine::Text>()) texts.push_back({here, text->text(), naming, text});
  for (int child = 0; child < node.childCount(); ++child) CollectTexts(*node.GetChild(child), here, naming, texts);
}

bool IsLowerCase(char byte) { return std::islower(static_cast<unsigned char>(byte)) != 0; }

class TextsTest : public BoardTest {};

// GIVEN the game scene with every screen and popup built WHEN every text of its interface and
// every word of praise the complete screen may show is read THEN every sentence opens with a
// capital, and the words on controls and titles (and the praise) are in capitals throughout, as
// the HUD's and the complete screen's are.
TEST_F(TextsTest, GivenTheInterface_ThenEveryTextFollowsTheHouseCapitals) {
  Start();
  std::vector<ShownText> texts;
  CollectTexts(UIManager::Instance()->transform(), "", false, texts);
  for (const std::string_view praise : CompleteRoot::congratulations) texts.push_back({"praise", std::string(praise), true});
  ASSERT_FALSE(texts.empty());
  for (const ShownText& text : texts) {
    bool sentenceOpens = true;  // at the text's start and after a full stop, question or exclamation mark
    for (const char byte : text.words) {
      if (std::isalpha(static_cast<unsigned char>(byte)) != 0) {
        EXPECT_FALSE(sentenceOpens && IsLowerCase(byte)) << text.path << ": \"" << text.words << "\"";
        sentenceOpens = false;
      } else if (byte == '.' || byte == '?' || byte == '!') {
        sentenceOpens = true;
      }
    }
    if (text.naming) {
      EXPECT_TRUE(std::none_of(text.words.begin(), text.words.end(), IsLowerCase)) << text.path << ": \"" << text.words << "\"";
    }
  }
}

float Lightness(engine::Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

// GIVEN the game scene WHEN the captions laid over the board (the tip's line, the tap prompt's
// words) are read THEN each has an outline at least 2 design units wide whose lightness is far from
// its words', so it reads over the floor, a tall piece of furniture or the car's roof alike.
TEST_F(TextsTest, GivenTheCaptionsOverTheBoard_ThenEachHasAContrastingOutline) {
  Start();
  const GameRoot& hud = *UIManager::Instance()->gameRoot;
  for (engine::Image* image : {hud.tipImage.Get(), hud.pressImage.Get()}) {
    ASSERT_NE(image, nullptr);
    const engine::Transform* caption = engine::AnimationClip::Find(image->transform(), "caption");
    ASSERT_NE(caption, nullptr) << image->gameObject().name();
    const auto* text = caption->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr) << image->gameObject().name();
    EXPECT_GE(text->outline().width, 2.0f) << text->text();
    EXPECT_GE(std::abs(Lightness(text->outline().color) - Lightness(text->color())), 0.5f) << text->text();
  }
}

contrast::Rgba Display(engine::Color color) { return {color.r, color.g, color.b, color.a}; }

// GIVEN every screen and popup built WHEN every light text of its interface is read (white words
// on buttons, bands and pills, the gold praise and multiplier) THEN each has an outline at least 2
// design units wide whose colour, drawn over white (the lightest face it can lie on), stands at
// 4.5 : 1 or more from its words, so they read on the brightest green, orange or pink face.
TEST_F(TextsTest, GivenTheInterface_ThenEveryLightTextHasADarkOutlineAt45To1) {
  Start();
  std::vector<ShownText> texts;
  CollectTexts(UIManager::Instance()->transform(), "", false, texts);
  int light = 0;
  for (const ShownText& shown : texts) {
    const engine::Color color = shown.text->color();
    if (contrast::RelativeLuminance(Display(color)) < 0.4) continue;
    ++light;
    const engine::TextOutline& outline = shown.text->outline();
    EXPECT_GE(outline.width, 2.0f) << shown.path;
    const contrast::Rgba halo = contrast::Over(Display(outline.color), {1.0, 1.0, 1.0, 1.0});
    EXPECT_GE(contrast::ContrastRatio(Display(color), halo), contrast::kLeast) << shown.path;
  }
  EXPECT_GE(light, 20);
}

}  // namespace
}  // namespace board_testing
