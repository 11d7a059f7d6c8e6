/*
 * Checks where exceptions thrown by click handlers, timers and queued work end up. When
 * OnException is set, each exception reaches it and the message loop keeps serving. When it is
 * unset, or when it throws itself, the error is reported to the headless platform. An exception
 * thrown inside Synchronize goes back to the waiting worker. The fixture records each message that
 * OnException receives in Handled, in order.
 */
#include "framework/controls/ControlsTestSupport.h"

#include <kokit/framework/Thread.h>
#include <kokit/framework/Timer.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kokit::fw {
namespace {

class ApplicationExceptionTest : public TControlsTest {
protected:
    ApplicationExceptionTest() {
        Button = Add<TControl>(Form, {10, 10, 50, 50});
        // Stores what() of each handled exception, so tests compare the exact sequence of
        // failures.
        App.App().OnException = [this](TComponent*, const std::exception& e) {
            Handled.push_back(e.what());
        };
    }
    // The point (30, 30) lies inside the button's bounds, so each click lands on Button.
    void ClickButton() { App.Click(*Form, {30, 30}); }

    TControl* Button;
    std::vector<std::string> Handled;
};

TEST_F(ApplicationExceptionTest, ThrowingHandlersReachOnExceptionAndTheLoopGoesOn) {
    int clicks = 0;
    Button->OnClick = [&](TComponent*) {
        // Only the first click throws; the second still counts, which shows the loop went on.
        if (++clicks == 1) throw std::runtime_error("The file is not a picture");
    };
    ClickButton();
    ClickButton();
    EXPECT_EQ(clicks, 2) << "the next event is served";

    auto* timer = new TTimer(Form);
    int ticks = 0;
    timer->SetInterval(100);
    timer->OnTimer = [&](TComponent*) {
        ++ticks;
        throw std::invalid_argument("timer failed");
    };
    timer->SetEnabled(true);
    // 250 ms at a 100 ms interval gives ticks at 100 and 200, so there are two ticks, each of
    // which throws and reaches Handled.
    App.Advance(250);
    EXPECT_EQ(ticks, 2) << "a timer that threw keeps firing";

    TThread::Queue([] { throw std::logic_error("queued work failed"); });
    // An int is not a std::exception; it reaches OnException as the generic message that is last
    // in the expected list.
    TThread::Queue([] { throw 42; });
    App.ProcessMessages();

    EXPECT_EQ(Handled, (std::vector<std::string>{"The file is not a picture", "timer failed",
                                                 "timer failed", "queued work failed",
                                                 "An error of an unknown kind occurred"}));
    // Nothing is reported to the platform while OnException handles everything.
    EXPECT_TRUE(THeadlessPlatform::TakeReportedExceptions().empty());
}

TEST_F(ApplicationExceptionTest, WithoutOnExceptionTheErrorIsReported) {
    App.App().OnException = nullptr;
    Button->OnMouseDown = [](TComponent*, TMouseButton, TShiftState, float, float) {
        throw std::runtime_error("The store is not connected");
    };
    ClickButton();
    EXPECT_EQ(THeadlessPlatform::TakeReportedExceptions(),
              std::vector<std::string>{"The store is not connected"});
}

// When OnException itself throws, the report joins both messages, the original one first.
TEST_F(ApplicationExceptionTest, AFailingOnExceptionStillGetsTheErrorReported) {
    App.App().OnException = [](TComponent*, const std::exception&) {
        throw std::runtime_error("handler failed");
    };
    Button->OnClick = [](TComponent*) { throw std::runtime_error("first"); };
    ClickButton();
    EXPECT_EQ(THeadlessPlatform::TakeReportedExceptions(),
              std::vector<std::string>{"first (and then: handler failed)"});
}

// The exception thrown inside Synchronize is rethrown in the worker instead of being handed to
// OnException, so caught is set and Handled stays empty.
TEST_F(ApplicationExceptionTest, SynchronizedWorkHandsItsErrorToTheWaitingThread) {
    bool caught = false;
    TThread worker([&](TThread&) {
        try {
            TThread::Synchronize([] { throw std::runtime_error("for the worker"); });
        } catch (const std::runtime_error&) {
            caught = true;
        }
    });
    worker.Start();
    worker.WaitFor();
    EXPECT_TRUE(caught);
    EXPECT_TRUE(Handled.empty());
}

} // namespace
} // namespace kokit::fw
