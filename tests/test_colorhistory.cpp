#include <gtest/gtest.h>

#include "state/ColorHistory.h"

TEST(ColorHistory, StartsEmptyAndUndoRedoDoNothing) {
  TColorHistory h;
  EXPECT_FALSE(h.canUndo());
  EXPECT_FALSE(h.canRedo());
  EXPECT_FALSE(h.undo(0x123456));
  EXPECT_FALSE(h.redo(0x123456));
  EXPECT_FALSE(h.canRedo());  // an empty undo does not record for redo
}

TEST(ColorHistory, KeepsTheTenNewestAndDropsTheOldest) {
  TColorHistory h;
  for (TColor c = 1; c <= 11; ++c) h.setnewcolor(c);  // colour 1 falls off
  TColor current = 100;
  for (TColor expected = 11; expected >= 2; --expected) {
    auto back = h.undo(current);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, expected);
    current = *back;
  }
  EXPECT_FALSE(h.undo(current));
  EXPECT_EQ(h.redocolor()[0], 3);  // most recent redo entry: the colour undone last
}

TEST(ColorHistory, RecordingTheHeadAgainChangesNothing) {
  TColorHistory h;
  h.setnewcolor(5);
  h.setnewcolor(5);
  EXPECT_EQ(h.undocolor()[0], 5);
  EXPECT_EQ(h.undocolor()[1], TColorHistory::kEmpty);
}

TEST(ColorHistory, RedoSurvivesANewChangeAndComesBackOnTop) {
  TColorHistory h;
  h.setnewcolor(0xA);       // A replaced by B
  auto back = h.undo(0xB);  // showing A again, B to redo
  ASSERT_EQ(*back, 0xA);
  h.setnewcolor(0xA);  // a new change from A to C
  auto forward = h.redo(0xC);
  ASSERT_TRUE(forward);
  EXPECT_EQ(*forward, 0xB);
  EXPECT_EQ(h.undocolor()[0], 0xC);  // the colour replaced by redo can be undone
  EXPECT_EQ(h.undocolor()[1], 0xA);
  EXPECT_FALSE(h.canRedo());
}
