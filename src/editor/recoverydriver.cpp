#include "editor/recoverydriver.h"

#include "edit/recovery/recoverylist.h"
#include "editor/editordocument.h"
#include "editor/velkonapplication.h"
#include "model/dialogs.h"
#include "project/projectcommands.h"

#include <QApplication>
#include <QMouseEvent>

namespace velkon {

TRecoveryDriver::TRecoveryDriver(TEditorDocument& document, const QString& folder, int64_t delayMs)
    : QObject(&document), document_(document), store_(folder),
      keeper_(document.State, store_, document.Log, delayMs) {
    Dragging = [] { return QGuiApplication::mouseButtons() != Qt::NoButton; };
    // While keyframe editing the layers show a pose: the copy gets their start state.
    keeper_.InStartState = [this](const std::function<void()>& read) {
        document_.Keyframes.ShowingStartState(read);
    };
    clock_.start();
    timer_.setInterval(static_cast<int>(std::max<int64_t>(10, delayMs / 20)));
    connect(&timer_, &QTimer::timeout, this, [this] {
        TVelkonApplication::Guard(this, [this] { keeper_.Tick(clock_.elapsed(), Dragging && Dragging()); });
    });
    timer_.start();
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TRecoveryDriver::~TRecoveryDriver() = default;

bool TRecoveryDriver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The first button down: the layers still show the edited state.
        if (press->buttons() == press->button()) {
            try {
                keeper_.SetAside();
            } catch (...) {
                // The copy then waits for the button to come up, as it always did.
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TRecoveryDriver::AskAtStart() {
    const QList<TRecoveryCopy> copies = store_.LeftCopies();
    if (copies.isEmpty()) return false;
    const TRecoveryQuestion question(copies);
    const TRecoveryQuestion::TPlan plan = question.Plan(document_.Dialogs().ChooseForEach(question.List()));
    for (const TRecoveryCopy& copy : plan.Discard)
        TRecoveryStore::Discard(copy);
    if (!plan.Restore) return false;
    // A copy that cannot be read whole stays for the next start (the error goes to the log).
    document_.RecoverProject(*plan.Restore);
    // Its editing began from the file as the copy found it, not as it is now.
    keeper_.SetBase(plan.Restore->Base);
    // This editor's own copy of it first; only then does the old one go.
    keeper_.WriteNow(clock_.elapsed());
    TRecoveryStore::Discard(*plan.Restore);
    return true;
}

void TRecoveryDriver::Forget() {
    keeper_.Forget();
}

} // namespace velkon
