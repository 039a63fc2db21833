#include "project/recoverystore.h"

#include "model/resourcefile.h"
#include "model/scene.h"
#include "model/velkonerror.h"
#include "project/projectcommands.h"
#include "project/projectfile.h"
#include "project/safewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTimeZone>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace velkon {

namespace {

const QLatin1StringView kInfoSuffix(".info");
const QLatin1StringView kLockSuffix(".lock");
const QLatin1StringView kFormat("VelkonRecovery 1");
// A side file is a few lines; anything much larger is not one of ours.
constexpr qint64 kMaxInfoBytes = 1 << 20;

QString InfoPath(const QString& folder, const QString& id) {
    return folder + QLatin1Char('/') + id + kInfoSuffix;
}

QString LockPath(const QString& folder, const QString& id) {
    return folder + QLatin1Char('/') + id + kLockSuffix;
}

enum class TEntryKind { missing, regular, other };

// What stands at path, the link itself when it is one.
TEntryKind KindOf(const QString& path, struct stat* st = nullptr) {
    struct stat local;
    struct stat& s = st ? *st : local;
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0)
        return errno == ENOENT ? TEntryKind::missing : TEntryKind::other;
    return S_ISREG(s.st_mode) ? TEntryKind::regular : TEntryKind::other;
}

// A small file of the folder, read only when it is a regular file (never
// through a link), opened without waiting; empty when it is anything else.
QByteArray ReadSmallFile(const QString& path, qint64 maxBytes) {
    if (KindOf(path) != TEntryKind::regular) return {};
    TRegularFile file(path);
    if (file.Status() != TFileRead::ok || file.Size() > maxBytes) return {};
    QByteArray bytes(static_cast<qsizetype>(file.Size()), Qt::Uninitialized);
    const int64_t read = file.Read(bytes.data(), bytes.size());
    if (read < 0) return {};
    bytes.truncate(static_cast<qsizetype>(read));
    return bytes;
}

// Whether name is one of id's copy texts: "ID.N.VKP", N a number.
bool IsCopyTextOf(const QString& name, const QString& id) {
    const QLatin1StringView suffix(".VKP");
    if (!name.startsWith(id + QLatin1Char('.')) || !name.endsWith(suffix)) return false;
    const QStringView number = QStringView(name).mid(id.size() + 1, name.size() - id.size() - 1 - suffix.size());
    if (number.isEmpty()) return false;
    return std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The copy texts of id in folder, found by name (an id is never a pattern).
QStringList CopyTextsOf(const QString& folder, const QString& id) {
    QStringList texts;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (IsCopyTextOf(name, id)) texts << name;
    return texts;
}

QJsonObject StampJson(const TFileStamp& stamp) {
    QJsonObject json;
    json.insert(QLatin1String("exists"), stamp.Exists);
    json.insert(QLatin1String("size"), static_cast<double>(stamp.Size));
    json.insert(QLatin1String("modified"), static_cast<double>(stamp.Modified));
    return json;
}

TFileStamp StampFromJson(const QJsonValue& value) {
    TFileStamp stamp;
    if (!value.isObject()) return stamp;
    const QJsonObject json = value.toObject();
    stamp.Known = true;
    stamp.Exists = json.value(QLatin1String("exists")).toBool();
    stamp.Size = static_cast<int64_t>(json.value(QLatin1String("size")).toDouble());
    stamp.Modified = static_cast<int64_t>(json.value(QLatin1String("modified")).toDouble());
    return stamp;
}

// The side file of a copy; false when it is missing or not one of ours.
bool ReadInfo(const QString& folder, const QString& id, TRecoveryCopy& copy) {
    const QByteArray bytes = ReadSmallFile(InfoPath(folder, id), kMaxInfoBytes);
    if (bytes.isEmpty()) return false;
    const QJsonObject info = QJsonDocument::fromJson(bytes).object();
    if (info.value(QLatin1String("format")).toString() != kFormat) return false;
    const QString copyName = info.value(QLatin1String("copy")).toString();
    // Only a copy of this very editor, in this very folder.
    if (!IsCopyTextOf(copyName, id) || !IsPlainFileName(copyName)) return false;
    copy.Id = id;
    copy.File = folder + QLatin1Char('/') + copyName;
    const QString project = info.value(QLatin1String("project")).toString();
    // A path no editor keeps a project at: the copy is an untitled project.
    copy.ProjectPath = IsProjectPathForCopy(project) ? project : QString();
    copy.Time = QDateTime::fromString(info.value(QLatin1String("time")).toString(), Qt::ISODateWithMs);
    const QJsonObject resources = info.value(QLatin1String("resources")).toObject();
    for (auto it = resources.begin(); it != resources.end(); ++it)
        copy.Resources.insert(it.key(), it.value().toString());
    if (!copy.ProjectPath.isEmpty()) copy.Base = StampFromJson(info.value(QLatin1String("base")));
    return copy.Time.isValid() && KindOf(copy.File) == TEntryKind::regular;
}

} // namespace

TFileStamp TFileStamp::Of(const QString& path) {
    TFileStamp stamp;
    stamp.Known = true;
    struct stat st;
    if (KindOf(path, &st) != TEntryKind::regular) return stamp;
    stamp.Exists = true;
    stamp.Size = static_cast<int64_t>(st.st_size);
    stamp.Modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return stamp;
}

std::optional<QDateTime> TRecoveryCopy::ProjectChangedSince() const {
    if (ProjectPath.isEmpty()) return std::nullopt;
    const TFileStamp now = TFileStamp::Of(ProjectPath);
    if (!now.Exists) return std::nullopt;
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(now.Modified, QTimeZone::utc());
    // A copy without a stamp: a file written after the copy changed.
    const bool changed = Base.Known ? now != Base : modified > Time;
    if (!changed) return std::nullopt;
    return modified;
}

bool IsProjectPathForCopy(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path) return false;
    const QFileInfo name(path);
    if (name.completeBaseName().isEmpty() || name.suffix().compare(QLatin1String("VKP"), Qt::CaseInsensitive) != 0)
        return false;
    return KindOf(path) != TEntryKind::other;
}

bool IsRecoveryId(const QString& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

TRecoveryStore::TRecoveryStore(const QString& folder)
    : folder_(QDir::cleanPath(QDir(folder).absolutePath())), id_(QUuid::createUuid().toString(QUuid::Id128)) {
    if (!QDir().mkpath(folder_)) return;
    auto lock = std::make_unique<QLockFile>(LockPath(folder_, id_));
    lock->setStaleLockTime(0); // held for as long as this editor runs, however long that is
    if (lock->tryLock(0)) lock_ = std::move(lock);
}

TRecoveryStore::~TRecoveryStore() = default;

bool TRecoveryStore::Ready() const {
    return lock_ != nullptr;
}

uint64_t TRecoveryStore::Token() const {
    std::lock_guard guard(mutex_);
    return token_;
}

bool TRecoveryStore::Write(uint64_t token, const QByteArray& projectText, const QString& projectPath,
                           const QDateTime& time, const QHash<QString, QString>& resources,
                           const TFileStamp& base) {
    std::lock_guard guard(mutex_);
    if (token != token_) return false;
    if (!lock_)
        throw EVelkonError(QCoreApplication::translate("RecoveryStore", "A mappa nem írható: %1")
                               .arg(QDir::toNativeSeparators(folder_)));
    const uint64_t generation = generation_ + 1;
    const QString copyName = id_ + QLatin1Char('.') + QString::number(generation) + QLatin1String(".VKP");
    const QString copyPath = folder_ + QLatin1Char('/') + copyName;
    SafeWriteFile(copyPath, projectText);
    QJsonObject info;
    info.insert(QLatin1String("format"), kFormat);
    info.insert(QLatin1String("project"), projectPath);
    info.insert(QLatin1String("time"), time.toUTC().toString(Qt::ISODateWithMs));
    info.insert(QLatin1String("copy"), copyName);
    QJsonObject paths;
    for (auto it = resources.cbegin(); it != resources.cend(); ++it)
        paths.insert(it.key(), it.value());
    info.insert(QLatin1String("resources"), paths);
    if (base.Known) info.insert(QLatin1String("base"), StampJson(base));
    try {
        // The commit: from here on the new text is the copy.
        SafeWriteFile(InfoPath(folder_, id_), QJsonDocument(info).toJson());
    } catch (...) {
        QFile::remove(copyPath);
        throw;
    }
    generation_ = generation;
    hasCopy_ = true;
    // Older texts of this editor, and temporaries of writes killed half-way.
    for (const QString& name : CopyTextsOf(folder_, id_))
        if (name != copyName) QFile::remove(folder_ + QLatin1Char('/') + name);
    RemoveStaleTemporaries(folder_);
    return true;
}

bool TRecoveryStore::Remove() {
    std::lock_guard guard(mutex_);
    ++token_;
    if (!hasCopy_) return true;
    hasCopy_ = false;
    return RemoveFilesOf(folder_, id_);
}

bool TRecoveryStore::HasCopy() const {
    std::lock_guard guard(mutex_);
    return hasCopy_;
}

bool TRecoveryStore::RemoveFilesOf(const QString& folder, const QString& id) {
    if (!IsRecoveryId(id)) return false;
    bool all = true;
    // The side file first: without it nothing of the copy counts any more.
    const QString info = InfoPath(folder, id);
    if (KindOf(info) != TEntryKind::missing && !QFile::remove(info)) all = false;
    for (const QString& name : CopyTextsOf(folder, id))
        if (!QFile::remove(folder + QLatin1Char('/') + name)) all = false;
    return all;
}

QList<TRecoveryCopy> TRecoveryStore::LeftCopies() const {
    QList<TRecoveryCopy> copies;
    const QStringList names = QDir(folder_).entryList(QDir::Files | QDir::System);
    for (const QString& name : names) {
        if (!name.endsWith(kInfoSuffix)) continue;
        const QString id = name.chopped(kInfoSuffix.size());
        if (id == id_ || !IsRecoveryId(id)) continue;
        // QLockFile reads a lock it finds, and would wait on a FIFO there.
        if (KindOf(LockPath(folder_, id)) == TEntryKind::other) continue;
        // A lock another editor holds is a live editor's copy. A stale one
        // (its editor is gone) is taken and let go at once.
        QLockFile lock(LockPath(folder_, id));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;
        lock.unlock();
        TRecoveryCopy copy;
        if (ReadInfo(folder_, id, copy)) copies << copy;
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const TRecoveryCopy& a, const TRecoveryCopy& b) { return a.Time > b.Time; });
    return copies;
}

bool TRecoveryStore::Discard(const TRecoveryCopy& copy) {
    if (!IsRecoveryId(copy.Id)) return false;
    const QString folder = QFileInfo(copy.File).absolutePath();
    bool all = RemoveFilesOf(folder, copy.Id);
    // The lock is stale (LeftCopies took and let go of it), or already gone.
    const QString lock = LockPath(folder, copy.Id);
    if (KindOf(lock) == TEntryKind::other) return false;
    QLockFile probe(lock);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0))
        probe.unlock();
    else
        all = false;
    return all;
}

void TRecoveryStore::Read(TScene& scene, const TRecoveryCopy& copy, TErrorLog& log) {
    const bool untitled = !IsProjectPathForCopy(copy.ProjectPath);
    // A project that had no file yet: its resources are all named in the side file.
    const auto named = [&] {
        scene.Saved = false;
        if (!untitled) return;
        scene.ProjectFileName = QString::fromLatin1(UntitledProjectName);
        scene.ProjectDir.clear();
    };
    try {
        ReadProjectAs(scene, copy.File, untitled ? copy.File : copy.ProjectPath, copy.Resources, log);
    } catch (...) {
        named();
        throw;
    }
    named();
}

} // namespace velkon
