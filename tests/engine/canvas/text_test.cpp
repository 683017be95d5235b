/*
 * Checks how label text is parsed, laid out and drawn. Markup becomes one styled character per
 * letter, layout turns those into glyph boxes and lines, and drawing makes a quad for a glyph at
 * its size on the screen. Most tests read Layout(1), the layout at scale 1, right after changing
 * the label, with no frame needed in between. Glyph widths depend on the font, so the checks use
 * limits and comparisons between layouts rather than exact positions.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/fonts.h"

namespace {

using engine::Alignment;
using engine::ParseRichText;
using engine::TextOverflow;

class CanvasText : public CanvasTest {
 protected:
  // Builds a new canvas on each call. The label sits in the screen's lower left corner at the
  // given size, at a canvas scale of 1.
  engine::Label& MakeLabel(const std::string& text, glm::vec2 size, Alignment alignment = Alignment::UpperLeft) {
    auto& root = MakeCanvas();
    auto& o = Element(root, "Label", {0, 0}, {0, 0}, {0, 0}, size, {0, 0});
    auto& label = o.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetAlignment(alignment);
    Frames();
    return label;
  }
  // Starts from a huge value so that the first glyph replaces it; a layout without glyphs returns
  // 1e9 unchanged. MaxOf mirrors this with -1e9.
  static glm::vec2 MinOf(const engine::TextLayout& l) {
    glm::vec2 m(1e9f);
    for (const auto& g : l.glyphs) m = glm::min(m, g.min);
    return m;
  }
  static glm::vec2 MaxOf(const engine::TextLayout& l) {
    glm::vec2 m(-1e9f);
    for (const auto& g : l.glyphs) m = glm::max(m, g.max);
    return m;
  }
};

TEST_F(CanvasText, RichTextTagsSetColourAlphaSizeAndBoldPerCharacter) {
  const glm::vec4 white(1);
  // The arguments after the text are the base colour, base size, base boldness and whether tags
  // are read at all. A closing tag goes back to the value before its opening tag, as d shows by
  // being white and not bold.
  const auto chars = ParseRichText("a<color=#FF000080>b<b>c</b></color><size=20>d</size><alpha=#00>e<unknown>", white,
                                   40, false, true);
  ASSERT_EQ(chars.size(), 14u);  // a b c d e, then "<unknown>" as it is written
  EXPECT_EQ(chars[0].colour, white);
  EXPECT_NEAR(chars[1].colour.x, 1, 1e-6f);
  EXPECT_NEAR(chars[1].colour.y, 0, 1e-6f);
  // The last two hex digits are the alpha: 80 is 128, so 128 / 255, about 0.5.
  EXPECT_NEAR(chars[1].colour.w, 128 / 255.0f, 1e-6f);
  EXPECT_TRUE(chars[2].bold);
  EXPECT_FALSE(chars[3].bold);
  EXPECT_EQ(chars[3].colour, white);  // after </color>
  EXPECT_FLOAT_EQ(chars[3].size, 20);
  EXPECT_FLOAT_EQ(chars[4].size, 40);
  EXPECT_EQ(chars[4].colour.w, 0);  // <alpha=#00> holds to the end
  // An unknown tag stays as nine plain characters, indices 5 to 13, and they take the current
  // style, so the last one is transparent too.
  EXPECT_EQ(chars[5].codepoint, U'<');
  EXPECT_EQ(chars[13].colour.w, 0);

  const auto plain = ParseRichText("<b>é€</b>", white, 40, false, false);
  // Three characters for the opening tag, two letters and four for the closing tag make 9, so é is
  // at index 3.
  ASSERT_EQ(plain.size(), 9u);  // tags are text when rich text is off; UTF-8 decodes
  EXPECT_EQ(plain[3].codepoint, U'é');
  EXPECT_EQ(plain[4].codepoint, U'€');
  // The byte FF can never occur in UTF-8. It becomes the replacement character instead of ending
  // the text or being skipped.
  EXPECT_EQ(ParseRichText("a\xff", white, 40, false, true).back().codepoint, U'\xFFFD');
}

TEST_F(CanvasText, HiddenLettersKeepTheirPlace) {
  // How the speech bubble types its text: letters after the tag are transparent but laid out.
  auto& shown = MakeLabel("Hello world", {600, 100});
  const auto full = shown.Layout(1);
  shown.SetText("Hel<alpha=#00>lo world");
  const auto partial = shown.Layout(1);
  // Eleven characters give 10 glyphs because the space has none. Of the partial text only the
  // three visible letters have glyphs, yet the size still covers the whole text, so a bubble does
  // not grow as letters appear.
  ASSERT_EQ(full.glyphs.size(), 10u);
  ASSERT_EQ(partial.glyphs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(partial.glyphs[i].min, full.glyphs[i].min);
  EXPECT_EQ(partial.size, full.size);
}

TEST_F(CanvasText, LabelsWrapAtSpacesWithinTheirWidth) {
  auto& label = MakeLabel("The quick brown fox jumps over the lazy dog", {400, 600});
  const auto layout = label.Layout(1);
  EXPECT_GE(layout.lineCount, 3);
  EXPECT_LE(MaxOf(layout).x, 400);
  EXPECT_TRUE(layout.fits);
  // Unwrapped, the same text is one line as wide as the label's preferred width.
  label.SetWrap(false);
  const auto line = label.Layout(1);
  EXPECT_EQ(line.lineCount, 1);
  EXPECT_NEAR(line.size.x, label.PreferredSize(0), 0.01f);
  EXPECT_GT(line.size.x, 400);
  // Fitting covers width as well as height: the single line runs past the label's 400 px.
  EXPECT_FALSE(line.fits);
}

TEST_F(CanvasText, AlignmentPlacesTheBlockInEachOfTheNineCells) {
  auto& label = MakeLabel("Play", {600, 300});
  struct Case {
    Alignment a;
    int column, row;
  } cases[] = {{Alignment::UpperLeft, 0, 0},
               {Alignment::MiddleCenter, 1, 1},
               {Alignment::LowerRight, 2, 2},
               {Alignment::UpperRight, 2, 0},
               {Alignment::LowerLeft, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.a));
    label.SetAlignment(c.a);
    const auto l = label.Layout(1);
    // Glyph boxes are measured from the label's lower left corner with y upwards, so the right and
    // top gaps are what remains of 600 and 300.
    const float left = MinOf(l).x, right = 600 - MaxOf(l).x;
    const float bottom = MinOf(l).y, top = 300 - MaxOf(l).y;
    // Glyph bearings leave a few pixels; a cell's side is within that, the far side far away.
    if (c.column == 0) EXPECT_LT(left, 8);
    // A centred block is told by its two gaps being equal, whatever the width of the word.
    if (c.column == 1) EXPECT_NEAR(left, right, 8);
    if (c.column == 2) EXPECT_LT(right, 8);
    if (c.row == 0) EXPECT_LT(top, 20);
    if (c.row == 1) EXPECT_NEAR(top, bottom, 20);
    if (c.row == 2) EXPECT_LT(bottom, 20);
  }
}

TEST_F(CanvasText, OverflowDropsLinesAddsAnEllipsisAndBestFitShrinks) {
  // At the default size of 48 px a height of 70 has room for one line only, while the text needs
  // more than one at a width of 300.
  auto& label = MakeLabel("one two three four five six seven eight", {300, 70});
  label.SetOverflow(TextOverflow::Overflow);
  const auto all = label.Layout(1);
  EXPECT_GT(all.lineCount, 1);
  label.SetOverflow(TextOverflow::Truncate);
  const auto cut = label.Layout(1);
  EXPECT_EQ(cut.lineCount, 1);
  // Fits tells whether the whole text had room, not whether the lines that were kept do, so it
  // stays false after cutting and with an ellipsis.
  EXPECT_FALSE(cut.fits);
  label.SetOverflow(TextOverflow::Ellipsis);
  const auto dots = label.Layout(1);
  EXPECT_EQ(dots.lineCount, 1);
  EXPECT_LE(MaxOf(dots).x, 300);
  EXPECT_EQ(dots.glyphs.size(), cut.glyphs.size() - 1);  // letters make room for the ellipsis
  EXPECT_FALSE(label.Fits());
  // The second argument is the smallest size allowed. The size found lies between 10 and the
  // label's own 48, and at that size the whole text fits, so nothing is cut.
  label.SetBestFit(true, 10);
  const float size = label.FittedSize(1);
  EXPECT_LT(size, 48);
  EXPECT_GE(size, 10);
  EXPECT_TRUE(label.Layout(1).fits);
  EXPECT_TRUE(label.Fits());
}

TEST_F(CanvasText, GlyphsAreRasterisedAtTheirSizeOnTheScreen) {
  auto& fonts = canvas().GetFonts();
  const int font = fonts.Find({});
  const auto& small = fonts.Glyph(font, U'H', 24, false);
  const auto& big = fonts.Glyph(font, U'H', 96, false);
  // Going from 24 to 96 px makes the letter four times as tall. The tolerance leaves room for
  // glyph images being whole pixels high.
  EXPECT_NEAR(static_cast<float>(big.region.size.y) / small.region.size.y, 4, 0.4f);
  // A label on a half-size screen draws its 48 px text with 24 px glyphs.
  auto& root = MakeCanvas({540, 960});
  auto& o = Element(root, "Label", {0, 0}, {0, 0}, {0, 0}, {400, 100}, {0, 0});
  o.AddComponent<engine::Label>().SetText("H");
  Frames();
  const auto& list = canvas().DrawLists().back();
  // A single letter gives a single quad, which makes the index reads below valid.
  ASSERT_EQ(list.indices.size(), 6u);
  // The first and third indices of a quad name opposite corners, so their difference is its width
  // and height in screen pixels.
  const glm::vec2 extent = list.vertices[list.indices[2]].position - list.vertices[list.indices[0]].position;
  EXPECT_NEAR(extent.y, fonts.Glyph(font, U'H', 24, false).region.size.y, 0.01f);
  // Pen positions land on whole screen pixels.
  EXPECT_EQ(list.vertices[0].position, glm::round(list.vertices[0].position));
}

}  // namespace
