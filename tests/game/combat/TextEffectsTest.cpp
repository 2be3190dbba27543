/*
 * Checks text typing and image fading by stepping an engine in frames of 0.01 s and reading the
 * label's text and the image's colour in between. The fixture puts the components on objects in an
 * empty scene and runs one frame before any test body, so an effect is started on components that
 * have already had a frame. Each test then starts an effect, advances time with frames() and
 * compares the result.
 */
#include "game/combat/Fader.h"
#include "game/combat/TypeWritter.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

class TextEffects : public combattest::CombatTest {
protected:
    TextEffects() {
        content.buildList({"empty"});
        content.scene("empty", R"({"objects": []})");
        engine->scenes().loadSceneNow("empty");
        host::SceneObject& object = engine->createObject("Effects");
        label = object.addComponent<host::Text>();
        typewriter = object.addComponent<TypeWritter>();
        typewriter->_TextLabel = label;
        host::SceneObject& screen = engine->createObject("Screen");
        image = screen.addComponent<host::Image>();
        image->color = {0.2f, 0.4f, 0.6f, 1};
        fader = screen.addComponent<Fader>();
        fader->fadeImage = image;
        engine->frame(0.01f);
    }
    void frames(int count) { engine->runFrames(count, 0.01f); }

    host::Text* label;
    TypeWritter* typewriter;
    host::Image* image;
    Fader* fader;
};

TEST_F(TextEffects, TypewriterAppendsOneCharacterEveryFortyMilliseconds) {
    label->text = "ab";
    typewriter->AutoTypeMethod("cd");
    EXPECT_EQ(label->text, "abc");
    EXPECT_EQ(typewriter->MyText, "cd");
    // The call itself types the first character and the second follows 0.04 s later: missing at
    // 0.03 s, there by 0.06 s. Another 0.04 s wait follows the last character, so completion falls
    // near 0.08 s, between the two checks below.
    frames(3); // 0.03 s
    EXPECT_EQ(label->text, "abc");
    frames(3); // 0.06 s
    EXPECT_EQ(label->text, "abcd");
    frames(1); // 0.07 s: the last character's wait is not over
    EXPECT_FALSE(typewriter->TypingCompleted);
    frames(3); // 0.10 s
    EXPECT_TRUE(typewriter->TypingCompleted);
    EXPECT_EQ(label->text, "abcd");
}

TEST_F(TextEffects, TypingHaltsWhilePausedAndANewTextReplacesTheOldOne) {
    typewriter->AutoTypeMethod("xyz");
    engine->setTimeScale(0);
    // Without scaled time the wait never ends, so only the character typed by the call itself
    // shows.
    frames(20);
    EXPECT_EQ(label->text, "x");
    engine->setTimeScale(1);
    typewriter->AutoTypeMethod("12");
    frames(20);
    EXPECT_EQ(label->text, "x12");
    EXPECT_TRUE(typewriter->TypingCompleted);
}

TEST_F(TextEffects, TypewriterKeepsMultiByteCharactersWhole) {
    typewriter->AutoTypeMethod("é!");
    EXPECT_EQ(label->text, "é");
    typewriter->AutoTypeMethod("");
    EXPECT_TRUE(typewriter->TypingCompleted);
    EXPECT_EQ(label->text, "é");
}

TEST_F(TextEffects, FadeInClearsTheImageOverItsLengthThenDisablesIt) {
    host::LogCapture log;
    fader->FadeIn(2);
    EXPECT_TRUE(log.contains("Code in fadein"));
    // 100 frames make 1 s, half of the length 2, hence an alpha near 0.5. The 101 frames further
    // down end one frame past 2 s, which leaves room for rounding in the summed steps.
    frames(100);
    EXPECT_NEAR(image->color.a, 0.5f, 0.01f);
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    frames(101);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->color.a, 0.0f);
}

TEST_F(TextEffects, FadeOutShowsTheImageAndEndsOpaque) {
    image->object().setActive(false);
    image->setEnabled(false);
    fader->FadeOut(1);
    EXPECT_TRUE(image->object().activeSelf());
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->color.a, 0.0f);
    frames(25);
    EXPECT_NEAR(image->color.a, 0.25f, 0.01f);
    // A fade-in started now replaces the fade-out instead of fighting it.
    fader->FadeIn(0.5f);
    frames(60);
    EXPECT_FALSE(image->enabled());
    // A length of zero ends opaque within the call; no frame is run before the checks.
    fader->FadeOut(0);
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_TRUE(image->enabled());
}

} // namespace
