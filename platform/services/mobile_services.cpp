/*
 * Keeps one process-wide count of starts; started means the count is above zero, so a reset clears
 * both answers.
 */
#include "platform/services/mobile_services.hpp"

namespace platform::services {
namespace {

int initializeCount = 0;

}  // namespace

bool MobileServices::IsInitialized() { return initializeCount > 0; }
void MobileServices::Initialize() { ++initializeCount; }
int MobileServices::InitializeCount() { return initializeCount; }
void MobileServices::ResetForTests() { initializeCount = 0; }

}  // namespace platform::services
