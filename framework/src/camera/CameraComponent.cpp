/*
 * Turns a camera device into main-thread events. The device's capture thread leaves each frame in
 * a shared mailbox and queues at most one main-thread delivery at a time, which fires
 * OnSampleBufferReady; the handler then reads the newest frame with SampleBufferToBitmap. Frames
 * that arrive while a delivery waits only replace Latest, so a slow main thread sees just the
 * newest one. Each stop raises a generation counter, and frames or deliveries carrying an older
 * generation are dropped. SetKind and SetCaptureSetting stop the device before changing it.
 */
#include <kokit/framework/Camera.h>

#include <kokit/framework/Thread.h>

#include <mutex>

namespace kokit::fw {

/// Where the capture thread leaves the newest frame for the main thread. Shared with the
/// deliveries queued to the main thread, which may outlive the component.
struct TCameraComponent::TMailbox {
    mutable std::mutex Mutex;
    TBitmap Latest;
    bool HasSample = false;
    // While true a delivery is already waiting in the main-thread queue, so new frames only
    // overwrite Latest instead of queueing another.
    bool DeliveryQueued = false;
    /// Raised by every stop; a delivery queued before it is dropped.
    std::uint64_t Generation = 0;
};

// Without a provider, or when it yields nothing, FDevice stays empty and every device call below
// does nothing.
TCameraComponent::TCameraComponent(TComponent* AOwner)
    : TComponent(AOwner), FMailbox(std::make_shared<TMailbox>()) {
    if (const TCameraProvider& provider = CameraProvider()) FDevice = provider(FKind);
}

// Stopping here ends the capture thread before the component's members go away.
TCameraComponent::~TCameraComponent() { SetActive(false); }

void TCameraComponent::SetKind(TCameraKind v) {
    if (v == FKind) return;
    SetActive(false);
    FKind = v;
    FDevice.reset();
    if (const TCameraProvider& provider = CameraProvider()) FDevice = provider(FKind);
}

std::vector<TVideoCaptureSetting> TCameraComponent::AvailableCaptureSettings() const {
    return FDevice ? FDevice->CaptureSettings() : std::vector<TVideoCaptureSetting>{};
}

TVideoCaptureSetting TCameraComponent::CaptureSetting() const {
    return FDevice ? FDevice->CaptureSetting() : TVideoCaptureSetting{};
}

// The device is stopped while its setting changes and restarted only if it was running before.
void TCameraComponent::SetCaptureSetting(const TVideoCaptureSetting& setting) {
    if (!FDevice) return;
    const bool wasActive = FActive;
    SetActive(false);
    FDevice->SetCaptureSetting(setting);
    SetActive(wasActive);
}

void TCameraComponent::SetActive(bool v) {
    if (v == FActive || !FDevice) return;
    if (!v) {
        FActive = false;
        FDevice->Stop(); // the capture thread has ended when this returns
        std::lock_guard lock(FMailbox->Mutex);
        // A frame or delivery tagged with the old generation now returns early, so nothing from
        // this run reaches the handler after the stop.
        ++FMailbox->Generation;
        FMailbox->DeliveryQueued = false;
        return;
    }
    std::uint64_t generation;
    {
        std::lock_guard lock(FMailbox->Mutex);
        // The value read here is baked into this run's callback and deliveries.
        generation = FMailbox->Generation;
    }
    // Weak references keep the capture thread and queued deliveries from holding the component or
    // mailbox alive.
    TWeakRef<TCameraComponent> self(this);
    std::weak_ptr<TMailbox> box = FMailbox;
    FActive = FDevice->Start([self, box, generation](TBitmap&& frame) {
        const auto mailbox = box.lock();
        if (!mailbox) return;
        {
            std::lock_guard lock(mailbox->Mutex);
            if (mailbox->Generation != generation) return;
            mailbox->Latest = std::move(frame);
            mailbox->HasSample = true;
            if (mailbox->DeliveryQueued) return; // the waiting delivery will show this one
            mailbox->DeliveryQueued = true;
        }
        TThread::Queue([self, generation] {
            if (TCameraComponent* camera = self.Get()) camera->Deliver(generation);
        });
    });
    // A torch mode chosen while stopped takes effect here.
    if (FActive && FTorchMode == TTorchMode::ModeOn) FDevice->SetTorch(true);
}

void TCameraComponent::Deliver(std::uint64_t generation) {
    {
        std::lock_guard lock(FMailbox->Mutex);
        if (FMailbox->Generation != generation) return;
        FMailbox->DeliveryQueued = false;
    }
    // A delivery that arrives after a stop in the same generation still does nothing once FActive
    // is false.
    if (FActive && OnSampleBufferReady) OnSampleBufferReady(this);
}

void TCameraComponent::SetTorchMode(TTorchMode v) {
    FTorchMode = v;
    // The mode is stored even without a torch, so a later start can apply it.
    if (FDevice && FDevice->HasTorch()) FDevice->SetTorch(v == TTorchMode::ModeOn);
}

// HasSample is never cleared, so the last frame stays readable after a stop.
bool TCameraComponent::SampleBufferToBitmap(TBitmap& bitmap) const {
    std::lock_guard lock(FMailbox->Mutex);
    if (!FMailbox->HasSample) return false;
    bitmap = FMailbox->Latest;
    return true;
}

} // namespace kokit::fw
