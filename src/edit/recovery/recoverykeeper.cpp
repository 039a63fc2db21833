#include "edit/recovery/recoverykeeper.h"

#include "edit/undo/editorstate.h"
#include "model/errorlog.h"
#include "model/scene.h"
#include "model/velkonerror.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <exception>

namespace velkon {

TRecoveryKeeper::TRecoveryKeeper(TEditorState& state, TRecoveryStore& store, TErrorLog& log, int64_t delayMs)
    : state_(state), store_(store), log_(log), timing_(delayMs), lastSaved_(state.Scene.Saved) {
    state_.Changes.Listen(*this);
    // The project as it is now needs no copy; every change from here on does,
    // also one made before the first look.
    timing_.Removed(Mark());
    baseFor_ = ProjectPath();
    if (!baseFor_.isEmpty()) base_ = TFileStamp::Of(baseFor_);
}

TRecoveryKeeper::~TRecoveryKeeper() {
    state_.Changes.Forget(*this);
    if (!writing_.valid()) return;
    try {
        writing_.get(); // the thread uses the store: it ends first
    } catch (const std::exception&) {
        // The editor is closing: nothing to tell any more.
    }
}

uint64_t TRecoveryKeeper::Mark() const {
    return state_.Undo.Changes() + valueChanges_ + savedFlips_;
}

void TRecoveryKeeper::Changed(const TChangeNotice& notice) {
    if (notice.Has(TChange::LayerValues)) ++valueChanges_;
}

QString TRecoveryKeeper::ProjectPath() const {
    const TScene& scene = state_.Scene;
    return scene.ProjectDir.isEmpty() ? QString() : QDir(scene.ProjectDir).filePath(scene.ProjectFileName);
}

bool TRecoveryKeeper::ShowsOther(bool dragging) const {
    return dragging || state_.Scene.Playing || state_.KeyframePlaying || state_.Scrubbing;
}

void TRecoveryKeeper::NoteSaved() {
    // A change that recorded no step still clears the saved flag.
    if (lastSaved_ && !state_.Scene.Saved) ++savedFlips_;
    lastSaved_ = state_.Scene.Saved;
}

void TRecoveryKeeper::SetAside() {
    if (ShowsOther(false)) return; // what shows is no edited state: the one set aside stays
    aside_.reset();
    NoteSaved();
    if (state_.Scene.Saved) return; // the file holds it: nothing to copy
    try {
        aside_ = Source();
    } catch (const std::exception&) {
        // A text that cannot be made: the copy waits as it did, and says so then.
    }
}

void TRecoveryKeeper::SetBase(const TFileStamp& base) {
    baseFor_ = ProjectPath();
    base_ = base;
}

TRecoveryAction TRecoveryKeeper::Tick(int64_t nowMs, bool dragging) {
    lastNow_ = nowMs;
    Collect(nowMs, false);
    const TScene& scene = state_.Scene;
    NoteSaved();
    const bool other = ShowsOther(dragging);
    // Back to the edited state: the text set aside is no longer it.
    if (!other) aside_.reset();
    TRecoveryMoment moment;
    moment.Now = nowMs;
    moment.Saved = scene.Saved;
    // A scrubbed moment or a playing scene is no edited state: without the
    // edited state set aside, the copy waits until it shows again.
    moment.Busy = (other && !aside_) || writing_.valid();
    moment.Mark = other && aside_ ? aside_->Mark : Mark();
    const TRecoveryAction action = timing_.Decide(moment);
    if (action == TRecoveryAction::Remove) {
        store_.Remove();
        timing_.Removed(Mark());
    } else if (action == TRecoveryAction::Write) {
        try {
            StartWrite();
        } catch (const std::exception& e) {
            Failed(nowMs, e);
        }
    } else if (!other && !moment.Busy && (!warm_ || warmMark_ != moment.Mark)) {
        try {
            const auto warm = [&] { warm_ = text_.Warm(scene, WarmBudget); };
            if (InStartState)
                InStartState(warm);
            else
                warm();
            warmMark_ = moment.Mark;
        } catch (const std::exception&) {
            // A text that cannot be written: the copy itself says so, once.
            warm_ = true;
            warmMark_ = moment.Mark;
        }
    }
    return action;
}

TRecoveryKeeper::TSource TRecoveryKeeper::Source() {
    const TScene& scene = state_.Scene;
    TSource source;
    source.Mark = Mark();
    const auto make = [&] { source.Parts = text_.Parts(scene); };
    if (InStartState)
        InStartState(make);
    else
        make();
    source.Path = ProjectPath();
    // Resources that are not beside the project yet (a save copies them there).
    const QString folder = scene.ProjectDir.isEmpty() ? QString() : QDir::cleanPath(scene.ProjectDir);
    for (const auto& [name, file] : scene.Files)
        if (!file->Path.isEmpty() && QFileInfo(file->Path).absolutePath() != folder)
            source.Resources.insert(file->Name, file->Path);
    return source;
}

void TRecoveryKeeper::StartWrite() {
    // While the layers show something else, the edited state set aside.
    TSource source = aside_ ? *aside_ : Source();
    // The project got another file (a save as, a pack) without a Forget:
    // its editing began from that file as it is now.
    if (source.Path != baseFor_) {
        baseFor_ = source.Path;
        base_ = source.Path.isEmpty() ? TFileStamp() : TFileStamp::Of(source.Path);
    }
    const TFileStamp base = source.Path.isEmpty() ? TFileStamp() : base_;
    const uint64_t token = store_.Token();
    const QDateTime time = QDateTime::currentDateTimeUtc();
    TRecoveryStore* store = &store_;
    writing_ = std::async(std::launch::async, [store, token, source = std::move(source), time, base] {
        return store->Write(token, source.Parts.Join(), source.Path, time, source.Resources, base);
    });
}

void TRecoveryKeeper::Collect(int64_t nowMs, bool wait) {
    if (!writing_.valid()) return;
    if (!wait && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        if (writing_.get()) {
            timing_.Written();
            failureLogged_ = false;
        }
    } catch (const std::exception& e) {
        Failed(nowMs, e);
    }
}

void TRecoveryKeeper::Failed(int64_t nowMs, const std::exception& e) {
    timing_.Failed(nowMs);
    // A full disk or a folder that cannot be written fails every try alike: told once.
    if (failureLogged_) return;
    failureLogged_ = true;
    const auto* velkon = dynamic_cast<const EVelkonError*>(&e);
    log_.Add(QCoreApplication::translate("RecoveryKeeper", "Helyreállítási másolat nem készült: %1")
                 .arg(velkon ? velkon->Message() : QString::fromLocal8Bit(e.what())));
}

void TRecoveryKeeper::Forget() {
    store_.Remove(); // a write on its way writes nothing now, or is undone
    Collect(0, true);
    lastSaved_ = state_.Scene.Saved;
    timing_.Removed(Mark());
    aside_.reset();
    baseFor_ = ProjectPath();
    base_ = baseFor_.isEmpty() ? TFileStamp() : TFileStamp::Of(baseFor_);
}

bool TRecoveryKeeper::WriteNow(int64_t nowMs) {
    Collect(nowMs, true);
    lastSaved_ = state_.Scene.Saved;
    timing_.Due(Mark(), nowMs);
    if (Tick(nowMs, false) != TRecoveryAction::Write) return false;
    Collect(nowMs, true);
    return timing_.HasCopy() && !timing_.Writing();
}

void TRecoveryKeeper::Finish() {
    Collect(lastNow_, true);
}

} // namespace velkon
