#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/harness.h"

/// A test on the Harness, which fails on any warning or error that it does not claim.
class GameTest : public testing::Test, public Harness {
protected:
    using Harness::Run;

    void TearDown() override { EXPECT_THAT(Faults(), testing::IsEmpty()); }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ") is "
                     << Distance(arg, expected) << " away";
    return Distance(arg, expected) <= tolerance;
}
