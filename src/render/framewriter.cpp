#include "render/framewriter.h"

#include "model/velkonerror.h"
#include "project/safewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <png.h>
#include <webp/encode.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <webp/mux.h>

namespace velkon {

QString PngFrameName(int64_t k, int digits) {
    return QStringLiteral("frame_%1.png").arg(static_cast<qlonglong>(k), std::max(digits, 5), 10, QLatin1Char('0'));
}

int PngNameDigits(int64_t frames) {
    int digits = 1;
    for (int64_t last = std::max<int64_t>(frames - 1, 0); last >= 10; last /= 10)
        ++digits;
    return std::max(digits, 5);
}

QByteArray EncodePng(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Frames are many and big: a quicker, slightly larger compression.
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba, width * 4, nullptr)) {
        png_image_free(&image);
        return {};
    }
    bytes.truncate(static_cast<qsizetype>(size));
    return bytes;
}

struct TWebpAnimation::TData {
    int Width = 0, Height = 0;
    WebPAnimEncoder* Encoder = nullptr;
    WebPConfig Config{};
    WebPPicture Picture{};
    bool PictureReady = false;
};

TWebpAnimation::TWebpAnimation(int width, int height, int quality) : d_(std::make_unique<TData>()) {
    d_->Width = width;
    d_->Height = height;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) return;
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&d_->Config)) return;
    if (quality < 0) {
        // Lossless; the quality is the effort here: a middle one keeps long renders quick.
        d_->Config.lossless = 1;
        d_->Config.quality = 50;
        d_->Config.method = 2;
    } else {
        d_->Config.lossless = 0;
        d_->Config.quality = static_cast<float>(std::min(quality, 100));
        d_->Config.method = 4;
    }
    if (!WebPValidateConfig(&d_->Config)) return;
    d_->Encoder = WebPAnimEncoderNew(width, height, &options);
    if (!WebPPictureInit(&d_->Picture)) return;
    d_->Picture.use_argb = 1;
    d_->Picture.width = width;
    d_->Picture.height = height;
    d_->PictureReady = true;
}

TWebpAnimation::~TWebpAnimation() {
    if (d_->Encoder) WebPAnimEncoderDelete(d_->Encoder);
    if (d_->PictureReady) WebPPictureFree(&d_->Picture);
}

bool TWebpAnimation::Add(const uint8_t* rgba, int timeMs, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!d_->Encoder || !d_->PictureReady)
        return fail(QCoreApplication::translate("TFrameSink", "WebP animáció nem lehet %1x%2 képpontos").arg(d_->Width).arg(d_->Height));
    if (!WebPPictureImportRGBA(&d_->Picture, rgba, d_->Width * 4))
        return fail(QCoreApplication::translate("TFrameSink", "nincs elég memória egy WebP képkockához"));
    if (!WebPAnimEncoderAdd(d_->Encoder, &d_->Picture, timeMs, &d_->Config))
        return fail(QCoreApplication::translate("TFrameSink", "a WebP kódolása nem sikerült: %1")
                        .arg(QString::fromUtf8(WebPAnimEncoderGetError(d_->Encoder))));
    return true;
}

QByteArray TWebpAnimation::Assemble(int endMs, QString* error) {
    if (!d_->Encoder) {
        if (error) *error = QCoreApplication::translate("TFrameSink", "nincs kiírandó WebP animáció");
        return {};
    }
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAdd(d_->Encoder, nullptr, endMs, nullptr) ||
        !WebPAnimEncoderAssemble(d_->Encoder, &data)) {
        if (error)
            *error = QCoreApplication::translate("TFrameSink", "a WebP kódolása nem sikerült: %1")
                         .arg(QString::fromUtf8(WebPAnimEncoderGetError(d_->Encoder)));
        WebPDataClear(&data);
        return {};
    }
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    WebPDataClear(&data);
    return bytes;
}

namespace {

// The time a frame starts at, in whole ms.
int FrameTime(int k, int fps) {
    return static_cast<int>(std::nearbyint(k * 1000.0 / std::max(fps, 1)));
}

bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// What both kinds of sink share: the folder, the files written so far, the
// replacements waiting for Finish and their removal on Cancel.
class TSinkBase : public TFrameSink {
public:
    explicit TSinkBase(const TFrameSinkOptions& options) : options_(options) {}
    ~TSinkBase() override {
        if (!finished_) TSinkBase::Cancel();
    }
    void Cancel() override {
        for (const TStaged& staged : staged_)
            ::unlink(QFile::encodeName(staged.Temp).constData());
        staged_.clear();
        for (const QString& path : created_)
            QFile::remove(path);
        created_.clear();
        paths_.clear();
        // Only folders this run made, deepest first, and only while empty.
        for (auto it = madeDirs_.rbegin(); it != madeDirs_.rend(); ++it)
            QDir().rmdir(*it);
        madeDirs_.clear();
        finished_ = false;
    }
    QStringList Paths() const override { return paths_; }

    QStringList Existing() const override {
        const QDir dir(options_.OutDir);
        if (!QFileInfo(options_.OutDir).isDir()) return {};
        QStringList found;
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : entries)
            if (Writes(name)) found << name;
        return found;
    }
    bool Check(QString* error) const override {
        for (const QString& name : Existing()) {
            if (!options_.Overwrite) return Fail(error, ExistsText(Path(name)));
            try {
                CheckWriteTarget(Path(name));
            } catch (const EVelkonError& e) {
                return Fail(error, e.Message());
            }
        }
        return true;
    }

protected:
    // Whether an entry of OutDir has a name this run writes.
    virtual bool Writes(const QString& name) const = 0;

    // Checks the frame and, on the first one, the output and its folder.
    bool Begin(const uint8_t* rgba, int width, int height, QString* error) {
        if (finished_) return Fail(error, QCoreApplication::translate("TFrameSink", "a képkockák már lezárultak"));
        if (!rgba || width <= 0 || height <= 0) return Fail(error, QCoreApplication::translate("TFrameSink", "üres képkocka"));
        if (count_ > 0 && (width != width_ || height != height_))
            return Fail(error, QCoreApplication::translate("TFrameSink", "a(z) %1. képkocka %2x%3 méretű, az első %4x%5 volt")
                                   .arg(count_)
                                   .arg(width)
                                   .arg(height)
                                   .arg(width_)
                                   .arg(height_));
        if (count_ == 0) {
            width_ = width;
            height_ = height;
            if (!Check(error) || !MakeOutDir(error)) return false;
            // What runs that were killed half-way left behind.
            RemoveStaleTemporaries(options_.OutDir);
        }
        return true;
    }
    // Writes a whole file (temporary and rename) and remembers it for Cancel.
    // A file already there is replaced only at Commit: until then the new
    // content waits in a temporary of its own.
    bool Place(const QString& name, const QByteArray& bytes, QString* error) {
        const QString path = Path(name);
        try {
            struct stat old;
            if (::lstat(QFile::encodeName(path).constData(), &old) != 0) {
                SafeWriteFile(path, bytes);
                created_ << path;
            } else {
                if (!options_.Overwrite) return Fail(error, ExistsText(path));
                CheckWriteTarget(path);
                const QString temp = NewTemporary();
                SafeWriteFile(temp, bytes);
                staged_.push_back({temp, path});
                // The replacement keeps the old file's permissions.
                ::chmod(QFile::encodeName(temp).constData(), old.st_mode & 07777);
            }
        } catch (const EVelkonError& e) {
            return Fail(error, e.Message());
        }
        paths_ << path;
        return true;
    }
    // Puts the waiting replacements in place and commits the run.
    bool Commit(QString* error) {
        while (!staged_.empty()) {
            const TStaged staged = staged_.front();
            try {
                CheckWriteTarget(staged.Target);
            } catch (const EVelkonError& e) {
                return Fail(error, e.Message());
            }
            if (::rename(QFile::encodeName(staged.Temp).constData(), QFile::encodeName(staged.Target).constData()) != 0)
                return Fail(error, QCoreApplication::translate("SafeWrite", "Nem sikerült írni a fájlt: %1 (%2)")
                                       .arg(staged.Target, QString::fromLocal8Bit(std::strerror(errno))));
            staged_.erase(staged_.begin());
        }
        // The renames reach the disk with the folder.
        const int dirFd = ::open(QFile::encodeName(options_.OutDir).constData(), O_RDONLY | O_DIRECTORY);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
        finished_ = true;
        return true;
    }
    QString Path(const QString& name) const { return QDir(options_.OutDir).filePath(name); }

    TFrameSinkOptions options_;
    int count_ = 0, width_ = 0, height_ = 0;
    bool finished_ = false;

private:
    struct TStaged {
        QString Temp, Target;
    };

    static QString ExistsText(const QString& path) {
        return QCoreApplication::translate("TFrameSink", "a(z) \"%1\" már létezik, és felülírás nélkül nem írok a helyére")
            .arg(path);
    }
    // A free name of the form SafeWriteFile's temporaries have, so that a
    // run killed before Finish leaves nothing the next run would not remove.
    QString NewTemporary() {
        static const char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        for (;; ++temporaries_) {
            QString suffix;
            for (int n = temporaries_, i = 0; i < 6; ++i, n /= 36)
                suffix.prepend(QLatin1Char(kLetters[n % 36]));
            const QString temp = Path(QStringLiteral(".velkon-render.vktmp.%1.%2").arg(::getpid()).arg(suffix));
            struct stat st;
            if (::lstat(QFile::encodeName(temp).constData(), &st) != 0) {
                ++temporaries_;
                return temp;
            }
        }
    }
    bool MakeOutDir(QString* error) {
        const QString dir = QDir::cleanPath(QDir(options_.OutDir).absolutePath());
        QStringList missing;
        for (QString at = dir; !QFileInfo::exists(at) && !QFileInfo(at).isSymLink();) {
            missing.prepend(at);
            const QString up = QFileInfo(at).absolutePath();
            if (up == at) break;
            at = up;
        }
        for (const QString& d : missing) {
            if (!QDir().mkdir(d))
                return Fail(error, QCoreApplication::translate("TFrameSink", "a(z) \"%1\" mappa nem hozható létre").arg(d));
            madeDirs_ << d;
        }
        const QFileInfo info(dir);
        if (!info.isDir()) return Fail(error, QCoreApplication::translate("TFrameSink", "a(z) \"%1\" nem mappa").arg(dir));
        if (!info.isWritable())
            return Fail(error, QCoreApplication::translate("TFrameSink", "a(z) \"%1\" mappába nem lehet írni").arg(dir));
        return true;
    }

    QStringList created_, paths_, madeDirs_;
    std::vector<TStaged> staged_;
    int temporaries_ = 0;
};

class TPngSink : public TSinkBase {
public:
    explicit TPngSink(const TFrameSinkOptions& options) : TSinkBase(options), digits_(PngNameDigits(options.Frames)) {}
    bool Add(const uint8_t* rgba, int width, int height, QString* error) override {
        if (!Begin(rgba, width, height, error)) return false;
        const QByteArray bytes = EncodePng(rgba, width, height);
        if (bytes.isEmpty()) {
            if (error) *error = QCoreApplication::translate("TFrameSink", "a(z) %1. képkocka PNG-kódolása nem sikerült").arg(count_);
            return false;
        }
        if (!Place(PngFrameName(count_, digits_), bytes, error)) return false;
        ++count_;
        return true;
    }
    bool Finish(QString* error) override {
        if (count_ == 0) return Fail(error, QCoreApplication::translate("TFrameSink", "nincs kiírandó képkocka"));
        return Commit(error);
    }

protected:
    // frame_ and exactly this run's digits, of a frame the run may write.
    bool Writes(const QString& name) const override {
        static const QRegularExpression pattern(QStringLiteral("^frame_([0-9]+)\\.png$"));
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch() || m.capturedLength(1) != digits_) return false;
        return options_.Frames <= 0 || m.captured(1).toLongLong() < options_.Frames;
    }

private:
    int digits_;
};

class TWebpSink : public TSinkBase {
public:
    using TSinkBase::TSinkBase;
    bool Add(const uint8_t* rgba, int width, int height, QString* error) override {
        if (!Begin(rgba, width, height, error)) return false;
        if (!animation_) {
            if (width > TWebpAnimation::MaxSide || height > TWebpAnimation::MaxSide) {
                if (error)
                    *error = QCoreApplication::translate("TFrameSink", "WebP animáció nem lehet %1x%2 képpontos").arg(width).arg(height);
                return false;
            }
            animation_ = std::make_unique<TWebpAnimation>(width, height, options_.Quality);
        }
        if (!animation_->Add(rgba, FrameTime(count_, options_.Fps), error)) return false;
        ++count_;
        return true;
    }
    bool Finish(QString* error) override {
        if (count_ == 0 || !animation_) {
            if (error) *error = QCoreApplication::translate("TFrameSink", "nincs kiírandó képkocka");
            return false;
        }
        const QByteArray bytes = animation_->Assemble(FrameTime(count_, options_.Fps), error);
        animation_.reset();
        return !bytes.isEmpty() && Place(TargetName(), bytes, error) && Commit(error);
    }

protected:
    bool Writes(const QString& name) const override { return name == TargetName(); }

private:
    QString TargetName() const {
        return (options_.Name.isEmpty() ? QStringLiteral("render") : options_.Name) + QStringLiteral(".webp");
    }
    std::unique_ptr<TWebpAnimation> animation_;
};

} // namespace

TFrameSink::~TFrameSink() = default;

std::unique_ptr<TFrameSink> TFrameSink::Create(const TFrameSinkOptions& options) {
    if (options.Format == TFrameFormat::Webp) return std::make_unique<TWebpSink>(options);
    return std::make_unique<TPngSink>(options);
}

} // namespace velkon
