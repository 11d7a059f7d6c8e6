// Fails the test during which an exception reached an application's default report:
// the event loop goes on after it, so without this check the test would pass unnoticed.
// A test that means to throw from a handler sets OnException or takes the reports itself.

#include <kokit/framework/backend/HeadlessPlatform.h>

#include <gtest/gtest.h>

namespace {

class TUnnoticedExceptionCheck final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        kokit::fw::THeadlessPlatform::TakeReportedExceptions(); // earlier tests' leftovers
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const std::string& message : kokit::fw::THeadlessPlatform::TakeReportedExceptions())
            ADD_FAILURE() << "An exception reached the application's default report: " << message;
    }
};

[[maybe_unused]] const bool Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TUnnoticedExceptionCheck);
    return true;
}();

} // namespace
