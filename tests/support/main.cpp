#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/RunReset.h"

namespace {

/// Tests that run without a host leave no statics behind either.
class ResetAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Tavek::RunReset::runAll(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest);
    return RUN_ALL_TESTS();
}
