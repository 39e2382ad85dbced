/*
 * Checks when a dialog becomes owned by another window and when it stays on top with it. Each case
 * sets up an ornament window, attaches a box to it and then a second dialog to that box, so the
 * rule is tested along a chain.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "platform/desktop/LayeredWindow.h"
#include "platform/desktop/OwnedWindow.h"

namespace {

struct OwnerCase {
  const char* name;
  bool shown;
  bool onTop;
  bool owned;
  bool above;
};

class BelongTo : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(BelongTo, OwnedWhileShownAndAboveWhileTheOwnerIsOnTop) {
  const OwnerCase& c = GetParam();
  // Declared before the dialogs so that it is destroyed after them; a parent destroyed first would
  // delete its children, which live on the stack here.
  platform::LayeredWindow ornament(QStringLiteral("ornament"));
  ornament.SetStaysOnTop(c.onTop);
  if (c.shown) ornament.show();
  QDialog box;
  platform::BelongTo(box, &ornament);
  EXPECT_EQ(box.parentWidget() == &ornament, c.owned);
  EXPECT_TRUE(box.isWindow());
  EXPECT_EQ(platform::StaysOnTop(box), c.above);

  // A dialog of that box is above as the box is.
  QDialog inner;
  platform::BelongTo(inner, &box);
  EXPECT_FALSE(inner.parentWidget() == &box);  // the box is not shown
  box.show();
  // Asked again, because the first call found the box hidden.
  platform::BelongTo(inner, &box);
  EXPECT_EQ(platform::StaysOnTop(inner), c.above);
}

INSTANTIATE_TEST_SUITE_P(Owners, BelongTo,
                         ::testing::Values(OwnerCase{"OnTop", true, true, true, true},
                                           OwnerCase{"NotOnTop", true, false, true, false},
                                           OwnerCase{"Hidden", false, true, false, false}),
                         [](const ::testing::TestParamInfo<OwnerCase>& owner) {
                           // Becomes part of the test's name, so it must be unique and free of
                           // spaces.
                           return std::string(owner.param.name);
                         });

}  // namespace
