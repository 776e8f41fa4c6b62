/*
 * Checks NumberText with one positive and one negative number.
 */
#include <gtest/gtest.h>

#include "shell/display.h"

TEST(Display, NumberTextHasSignPlaceAndTrailingBlank) {
  EXPECT_EQ(Shell::NumberText(5), " 5 ");
  EXPECT_EQ(Shell::NumberText(-12), "-12 ");
}
