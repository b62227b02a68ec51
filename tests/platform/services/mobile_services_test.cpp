/*
 * Checks that the process-wide started flag and call count are clear after a reset, that a second
 * start is counted as well, and that a last reset leaves nothing for other tests.
 */
#include "platform/services/mobile_services.hpp"

#include <gtest/gtest.h>

namespace platform::services {
namespace {

TEST(MobileServicesTest, InitializeMarksTheServicesStartedAndCountsEveryCall) {
  MobileServices::ResetForTests();
  EXPECT_FALSE(MobileServices::IsInitialized());
  EXPECT_EQ(MobileServices::InitializeCount(), 0);
  MobileServices::Initialize();
  EXPECT_TRUE(MobileServices::IsInitialized());
  MobileServices::Initialize();
  EXPECT_EQ(MobileServices::InitializeCount(), 2);
  MobileServices::ResetForTests();
  EXPECT_FALSE(MobileServices::IsInitialized());
  EXPECT_EQ(MobileServices::InitializeCount(), 0);
}

}  // namespace
}  // namespace platform::services
