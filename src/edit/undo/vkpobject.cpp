#include "edit/undo/vkpobject.h"

#include "edit/undo/editorstate.h"
#include "model/commands.h"
#include "model/filesitem.h"
#include "model/imagesitem.h"
#include "model/scene.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <bit>

namespace velkon {

namespace {

// Memory blocks of one size kept for reuse. A full undo ring replaces its
// oldest step with every new one: the old step's copies give back blocks of
// exactly the sizes the new step's copies take, so the general heap's sorting
// and merging of free blocks is left out. Undo copies live on one thread (as
// TCommandRef's plain count already assumes); the pools are never destroyed,
// so a copy freed at the program's end still finds its pool.
#if defined(__SANITIZE_ADDRESS__)
#define VELKON_POOLED_UNDO 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELKON_POOLED_UNDO 0
#endif
#endif
#ifndef VELKON_POOLED_UNDO
#define VELKON_POOLED_UNDO 1
#endif

template <size_t Size>
class TBlockPool {
public:
    static TBlockPool& Instance() {
        static TBlockPool* pool = new TBlockPool;
        return *pool;
    }
    void* Take() {
        // Under AddressSanitizer every copy comes from the heap and goes back
        // to it, so that a copy used after it was freed is still caught.
        if (!VELKON_POOLED_UNDO || !head_) return ::operator new(Size);
        TFree* block = head_;
        head_ = block->Next;
        --count_;
        return block;
    }
    void Give(void* p) noexcept {
        if (!VELKON_POOLED_UNDO || count_ >= kKeep) return ::operator delete(p);
        auto* block = static_cast<TFree*>(p);
        block->Next = head_;
        head_ = block;
        ++count_;
    }

private:
    struct TFree {
        TFree* Next;
    };
    static_assert(Size >= sizeof(TFree));
    // At most this many blocks wait: a step of a large scene, or several of a small one.
    static constexpr size_t kKeep = 8192;
    TFree* head_ = nullptr;
    size_t count_ = 0;
};

// Single objects from the pool of their size; anything else from the heap.
template <class T>
struct TPoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    TPoolAllocator() = default;
    template <class U>
    TPoolAllocator(const TPoolAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        return n == 1 ? static_cast<T*>(TBlockPool<sizeof(T)>::Instance().Take()) : std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n == 1)
            TBlockPool<sizeof(T)>::Instance().Give(p);
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const TPoolAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
std::shared_ptr<T> MakePooled() {
    return std::allocate_shared<T>(TPoolAllocator<T>());
}

uint64_t Bits(double v) {
    return std::bit_cast<uint64_t>(v);
}

uint64_t DataOf(const QString& s) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(s.data_ptr().data()));
}

// Equal as a deep copy would keep it: the same characters, and null only with null.
bool EqualText(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && a == b;
}

// Whether the kept text still equals the live one. The same data and length
// settle it without reading a character (the kept reference stops the live
// text from changing that data in place); otherwise the characters decide,
// and an equal live text is taken over so that its data match next time.
bool KeepText(const QString& live, QString& kept) {
    if (DataOf(live) == DataOf(kept) && live.size() == kept.size()) return true; // null: both nullptr
    if (!EqualText(live, kept)) return false;
    // Only data the text owns; characters it merely points at (fromRawData)
    // may change under it, and the step was taken with the characters it kept.
    if (live.data_ptr().isMutable()) kept = live;
    return true;
}

// How many commands ahead the comparison asks for the live commands.
constexpr int kReadAhead = 12;

void ReadAhead(uintptr_t command) {
    // A comparison reads the command's stamp; the rest only when it changed.
    if (command) __builtin_prefetch(reinterpret_cast<const TCommandItem*>(command)->StampPlace());
}

bool SameStoredPart(const TCommandItem& c, const QString& name, const TCommandSnapshot& s) {
    // One test for the case that nothing changed; a difference in the data
    // of a text alone is looked at closer.
    const uint64_t scalars =
        static_cast<uint32_t>(c.Command() ^ s.Command) | (Bits(c.OX()) ^ Bits(s.OX)) | (Bits(c.OY()) ^ Bits(s.OY));
    if (scalars) return false;
    const uint64_t texts = (DataOf(name) ^ DataOf(s.Name)) | (DataOf(c.sParam1()) ^ DataOf(s.sParam1)) |
                           (DataOf(c.sParam2()) ^ DataOf(s.sParam2)) | (DataOf(c.sParam3()) ^ DataOf(s.sParam3)) |
                           static_cast<uint64_t>(name.size() ^ s.Name.size()) |
                           static_cast<uint64_t>(c.sParam1().size() ^ s.sParam1.size()) |
                           static_cast<uint64_t>(c.sParam2().size() ^ s.sParam2.size()) |
                           static_cast<uint64_t>(c.sParam3().size() ^ s.sParam3.size());
    return !texts || (KeepText(name, s.Name) && KeepText(c.sParam1(), s.sParam1) &&
                      KeepText(c.sParam2(), s.sParam2) && KeepText(c.sParam3(), s.sParam3));
}

bool SameCommand(const TCommandItem& c, const QString& name, const TCommandSnapshot& s) {
    // The usual case: the command is the one the copy was found equal to, and
    // unchanged since; its name, kept by the list, has the same data.
    const bool sameName = DataOf(name) == DataOf(s.Name) && name.size() == s.Name.size();
    if (c.Stamp() == s.Stamp && sameName) return true;
    if (!SameStoredPart(c, name, s)) return false;
    s.Stamp = c.Stamp();
    return true;
}

// The twelve tracks of a layer in number order (Base 1-3, Touch1 4-6, Touch2
// 7-9, Touch3 10-12), taken once per layer: a step reads every track of every
// layer two or three times.
using TTrackList = std::array<const TCommands*, 12>;

TTrackList TracksOf(const TImagesItem& layer) {
    const std::array<const TAnimation*, 4> animations{&layer.Base, &layer.Touch1, &layer.Touch2, &layer.Touch3};
    TTrackList tracks;
    for (int t = 0; t < TImagesItem::TrackCount; ++t)
        tracks[static_cast<size_t>(t)] = &animations[static_cast<size_t>(t / 3)]->Track[t % 3];
    return tracks;
}

TCommandRef CopyOf(const TCommandItem& c, const QString& name) {
    return TCommandRef(new TCommandSnapshot{c.Stamp(), 0, name, c.sParam1(), c.sParam2(), c.sParam3(), c.OX(), c.OY(),
                                            c.Command(), reinterpret_cast<uintptr_t>(&c)});
}

// The tracks whose stamps do not settle them against `copy`, as bits; -1
// when the shape differs (a track's length or running command).
int64_t UnsettledTracks(const TTrackList& tracks, const TLayerCommands& copy) {
    uint32_t unknown = 0;
    for (int t = 0; t < TImagesItem::TrackCount; ++t) {
        const TCommands& track = *tracks[static_cast<size_t>(t)];
        if (track.Current != copy.Current[t] || track.Count() != copy.Start[t + 1] - copy.Start[t]) return -1;
        if (track.Stamp() != copy.LiveStamp[t]) unknown |= 1u << t;
    }
    return unknown;
}

// Asks for the live lists that the copy compared next was taken from.
void ReadAheadLists(const TLayerCommands* next) {
    if (next)
        for (uintptr_t list : next->TrackSource)
            __builtin_prefetch(reinterpret_cast<const char*>(list));
}

// Asks for the live command compared kReadAhead places after item j of
// `copy`, reaching into `next` past its end.
void ReadAheadOf(const TLayerCommands& copy, const TLayerCommands* next, int j) {
    const int n = static_cast<int>(copy.Items.size());
    const int ahead = j + kReadAhead;
    if (ahead < n)
        ReadAhead(copy.Items[ahead]->Source);
    else if (next && ahead - n < static_cast<int>(next->Items.size()))
        ReadAhead(next->Items[ahead - n]->Source);
}

} // namespace

void* TCommandSnapshot::operator new(size_t size) {
    if (size != sizeof(TCommandSnapshot)) return ::operator new(size);
    return TBlockPool<sizeof(TCommandSnapshot)>::Instance().Take();
}

void TCommandSnapshot::operator delete(void* p, size_t size) noexcept {
    if (size != sizeof(TCommandSnapshot)) return ::operator delete(p);
    TBlockPool<sizeof(TCommandSnapshot)>::Instance().Give(p);
}

bool TLayerCommands::Matches(const TImagesItem& layer, const TLayerCommands* next) const {
    const TTrackList tracks = TracksOf(layer);
    const int64_t unknown = UnsettledTracks(tracks, *this);
    if (unknown <= 0) return unknown == 0;
    ReadAheadLists(next);
    for (int t = 0; t < TImagesItem::TrackCount; ++t) {
        if (!(unknown & (1u << t))) continue;
        const TCommands& track = *tracks[static_cast<size_t>(t)];
        for (int k = 0, j = Start[t]; k < track.Count(); ++k, ++j) {
            ReadAheadOf(*this, next, j);
            if (!SameCommand(*track.Item(k), track.Name(k), *Items[j])) return false;
        }
    }
    // Equal throughout: the stamps settle these tracks from now on.
    for (int t = 0; t < TImagesItem::TrackCount; ++t)
        if (unknown & (1u << t)) LiveStamp[t] = tracks[static_cast<size_t>(t)]->Stamp();
    return true;
}

TCommands TLayerCommands::Build(int number) const {
    TCommands track;
    for (int i = Start[number - 1]; i < Start[number]; ++i) {
        const TCommandSnapshot& s = *Items[i];
        auto c = std::make_unique<TCommandItem>(s.Command, s.sParam1, s.sParam2, s.sParam3);
        c->SetOX(s.OX);
        c->SetOY(s.OY);
        s.Stamp = c->Stamp(); // the next comparison knows it without reading it
        track.Add(s.Name, std::move(c));
    }
    track.Current = Current[number - 1];
    return track;
}

std::shared_ptr<const TLayerCommands> TLayerCommands::Capture(const TImagesItem& layer, const TLayerCommands* old) {
    auto s = MakePooled<TLayerCommands>();
    const TTrackList tracks = TracksOf(layer);
    int count = 0;
    for (const TCommands* track : tracks)
        count += track->Count();
    s->Items.reserve(count);
    for (int t = 0; t < TImagesItem::TrackCount; ++t) {
        const TCommands& track = *tracks[static_cast<size_t>(t)];
        s->Current[t] = track.Current;
        s->Start[t] = static_cast<int>(s->Items.size());
        s->TrackSource[t] = track.IsEmpty() ? 0 : reinterpret_cast<uintptr_t>(&track.Name(0));
        s->LiveStamp[t] = track.Stamp();
        // The old copy's commands of this track, compared place by place.
        const int oldFirst = old ? old->Start[t] : 0;
        const int oldCount = old ? old->Start[t + 1] - oldFirst : 0;
        for (int i = 0; i < track.Count(); ++i) {
            const TCommandItem* c = track.Item(i);
            if (i < oldCount && SameCommand(*c, track.Name(i), *old->Items[oldFirst + i])) {
                s->Items.push_back(old->Items[oldFirst + i]);
                continue;
            }
            s->Items.push_back(CopyOf(*c, track.Name(i)));
        }
    }
    s->Start[12] = static_cast<int>(s->Items.size());
    return s;
}

bool TLayerSnapshot::FieldsMatch(const QString& key, const TImagesItem& l) const {
    // Reals bit for bit: -0 and 0 are different values to restore.
    const uint64_t reals = (Bits(Top) ^ Bits(l.Top)) | (Bits(Left) ^ Bits(l.Left)) |
                           (Bits(Width) ^ Bits(l.Width)) | (Bits(Height) ^ Bits(l.Height)) |
                           (Bits(Alpha) ^ Bits(l.Alpha)) | (Bits(Angle) ^ Bits(l.Angle)) |
                           (Bits(OrigoX) ^ Bits(l.OrigoX)) | (Bits(OrigoY) ^ Bits(l.OrigoY));
    return reals == 0 && Id == l.Id && FileItem == l.FileItem && TouchLeft == l.TouchLeft &&
           TouchTop == l.TouchTop && TouchWidth == l.TouchWidth && TouchHeight == l.TouchHeight &&
           Visible == l.Visible && PlayAnim == l.PlayAnim && Group == l.Group && FlipMode == l.FlipMode &&
           Acceleration == l.Acceleration && Locked == l.Locked && Changed == l.Changed &&
           Selected == l.Selected && Shown == l.Shown && KeyframeEditing == l.KeyframeEditing &&
           ItemColor == l.ItemColor && ActiveAnimation == std::max(0, l.ActiveAnimation()) &&
           KeepText(l.Parent, Parent) && KeepText(l.Name, Name) && KeepText(key, Key);
}

void TLayerSnapshot::CaptureFields(const QString& key, const TImagesItem& l, const TLayerSnapshot* old) {
    Id = l.Id;
    Key = key;
    Name = l.Name;
    FileItem = l.FileItem;
    // A file item the scene holds is kept for as long as the copy is.
    if (old && l.FileItem && old->File.get() == l.FileItem)
        File = old->File;
    else if (l.FileItem)
        File = l.FileItem->weak_from_this().lock();
    Top = l.Top;
    Left = l.Left;
    Width = l.Width;
    Height = l.Height;
    Alpha = l.Alpha;
    Angle = l.Angle;
    OrigoX = l.OrigoX;
    OrigoY = l.OrigoY;
    TouchLeft = l.TouchLeft;
    TouchTop = l.TouchTop;
    TouchWidth = l.TouchWidth;
    TouchHeight = l.TouchHeight;
    Visible = l.Visible;
    PlayAnim = l.PlayAnim;
    Parent = l.Parent;
    Group = l.Group;
    FlipMode = l.FlipMode;
    Acceleration = l.Acceleration;
    Locked = l.Locked;
    Changed = l.Changed;
    Selected = l.Selected;
    Shown = l.Shown;
    KeyframeEditing = l.KeyframeEditing;
    ItemColor = l.ItemColor;
    ActiveAnimation = std::max(0, l.ActiveAnimation());
}

void TLayerSnapshot::RestoreFields(TImagesItem& l) const {
    l.Name = Name;
    if (l.FileItem != FileItem) {
        l.FileItem = FileItem;
        l.Picture = FileItem && FileItem->Image ? FileItem->Image.get() : nullptr;
    }
    l.Top = Top;
    l.Left = Left;
    l.Width = Width;
    l.Height = Height;
    l.Alpha = Alpha;
    l.Angle = Angle;
    l.OrigoX = OrigoX;
    l.OrigoY = OrigoY;
    l.TouchLeft = TouchLeft;
    l.TouchTop = TouchTop;
    l.TouchWidth = TouchWidth;
    l.TouchHeight = TouchHeight;
    l.Visible = Visible;
    l.PlayAnim = PlayAnim;
    l.Parent = Parent;
    l.Group = Group;
    l.FlipMode = FlipMode;
    l.Acceleration = Acceleration;
    l.Locked = Locked;
    l.Changed = Changed;
    l.Selected = Selected;
    l.Shown = Shown;
    l.KeyframeEditing = KeyframeEditing;
    l.ItemColor = ItemColor;
    l.SelectAnimation(ActiveAnimation);
}

bool TFilesSnapshot::Matches(const TScene& scene) const {
    if (static_cast<int>(Entries.size()) != scene.Files.Count()) return false;
    for (int i = 0; i < scene.Files.Count(); ++i) {
        const TFileEntry& e = Entries[static_cast<size_t>(i)];
        const TFilesItem* f = scene.Files.At(i);
        if (f != e.Item.get() || !KeepText(scene.Files.Name(i), e.Key) || !KeepText(f->Name, e.Name))
            return false;
    }
    return true;
}

std::shared_ptr<const TFilesSnapshot> TFilesSnapshot::Capture(const TScene& scene) {
    auto s = std::make_shared<TFilesSnapshot>();
    s->Entries.reserve(static_cast<size_t>(scene.Files.Count()));
    for (int i = 0; i < scene.Files.Count(); ++i)
        s->Entries.push_back({scene.Files.Name(i), scene.Files.Owner(i), scene.Files.At(i)->Name});
    return s;
}

namespace {

TGroupFlagTable GroupFlagsOf(const TScene& scene) {
    TGroupFlagTable flags;
    for (size_t g = 0; g < flags.size(); ++g) {
        const TGroupState& s = scene.GroupStates[g];
        flags[g] = {s.Open, s.Shown, s.Locked, s.Selected};
    }
    return flags;
}

// The layer's tracks against `old`, in one pass: null when they still equal
// it, else a new copy that shares every command that did not change. Only
// the tracks whose stamps moved are read; the first difference starts the
// copy, with the commands before it shared. A track that came out equal
// keeps its new stamp in `old`, as Matches does.
std::shared_ptr<const TLayerCommands> CaptureOver(const TImagesItem& layer, const TLayerCommands& old,
                                                  const TLayerCommands* next) {
    const TTrackList tracks = TracksOf(layer);
    const int64_t unknown = UnsettledTracks(tracks, old);
    // Another shape: commands came or went, compared place by place.
    if (unknown < 0) return TLayerCommands::Capture(layer, &old);
    if (unknown == 0) return nullptr;
    const int n = static_cast<int>(old.Items.size());
    ReadAheadLists(next);

    std::shared_ptr<TLayerCommands> fresh; // once a command differs
    for (int t = 0; t < TImagesItem::TrackCount; ++t) {
        const TCommands& track = *tracks[static_cast<size_t>(t)];
        const int first = old.Start[t];
        if (!(unknown & (1u << t))) {
            if (fresh)
                for (int j = first; j < old.Start[t + 1]; ++j)
                    fresh->Items.push_back(old.Items[j]);
            continue;
        }
        bool same = true;
        for (int k = 0, j = first; k < track.Count(); ++k, ++j) {
            ReadAheadOf(old, next, j);
            const TCommandItem& c = *track.Item(k);
            if (SameCommand(c, track.Name(k), *old.Items[j])) {
                if (fresh) fresh->Items.push_back(old.Items[j]);
                continue;
            }
            same = false;
            if (!fresh) {
                fresh = MakePooled<TLayerCommands>();
                fresh->Current = old.Current;
                fresh->Start = old.Start;
                fresh->Items.reserve(n);
                for (int i = 0; i < j; ++i)
                    fresh->Items.push_back(old.Items[i]);
            }
            fresh->Items.push_back(CopyOf(c, track.Name(k)));
        }
        if (same) old.LiveStamp[t] = track.Stamp();
    }
    if (!fresh) return nullptr;
    for (int t = 0; t < TImagesItem::TrackCount; ++t) {
        const TCommands& track = *tracks[static_cast<size_t>(t)];
        fresh->TrackSource[t] = track.IsEmpty() ? 0 : reinterpret_cast<uintptr_t>(&track.Name(0));
        fresh->LiveStamp[t] = track.Stamp();
    }
    return fresh;
}

} // namespace

void TVKPObject::Capture(const TEditorState& state, int32_t kind, const TVKPObject* previous) {
    const TScene& scene = state.Scene;
    Layers.clear();
    Layers.reserve(static_cast<size_t>(scene.Layers.Count()));

    // Previous copies are matched by position first (the usual case), by id
    // when the layer list changed in between.
    const int previousCount = previous ? static_cast<int>(previous->Layers.size()) : 0;
    QHash<uint64_t, int> previousById;
    auto previousEntry = [&](int i, uint64_t id) -> const std::shared_ptr<const TLayerSnapshot>* {
        if (!previous) return nullptr;
        if (i < previousCount && previous->Layers[static_cast<size_t>(i)]->Id == id)
            return &previous->Layers[static_cast<size_t>(i)];
        if (previousById.isEmpty())
            for (int j = 0; j < previousCount; ++j)
                previousById.insert(previous->Layers[static_cast<size_t>(j)]->Id, j);
        auto it = previousById.constFind(id);
        return it == previousById.cend() ? nullptr : &previous->Layers[static_cast<size_t>(*it)];
    };

    for (int i = 0; i < scene.Layers.Count(); ++i) {
        const QString& key = scene.Layers.Name(i);
        const TImagesItem& layer = *scene.Layers.At(i);
        const std::shared_ptr<const TLayerSnapshot>* oldShared = previousEntry(i, layer.Id);
        const TLayerSnapshot* old = oldShared ? oldShared->get() : nullptr;
        // Usually the next layer is compared with the next copy.
        const TLayerCommands* next =
            i + 1 < previousCount ? previous->Layers[static_cast<size_t>(i) + 1]->Commands.get() : nullptr;

        // Null while the commands still equal the old copy's.
        std::shared_ptr<const TLayerCommands> commands =
            old ? CaptureOver(layer, *old->Commands, next) : TLayerCommands::Capture(layer);
        // The usual case: nothing of the layer changed, share its copy whole.
        if (!commands && old->FieldsMatch(key, layer)) {
            Layers.push_back(*oldShared);
            continue;
        }
        auto copy = MakePooled<TLayerSnapshot>();
        copy->CaptureFields(key, layer, old);
        copy->Commands = commands ? std::move(commands) : old->Commands;
        Layers.push_back(std::move(copy));
    }

    Files = previous && previous->Files->Matches(scene) ? previous->Files : TFilesSnapshot::Capture(scene);
    // The lists share their data with the scene's until either changes.
    Groups = scene.Groups;
    Lines = scene.Lines;
    const TGroupFlagTable flags = GroupFlagsOf(scene);
    GroupFlags = previous && *previous->GroupFlags == flags ? previous->GroupFlags
                                                           : std::make_shared<const TGroupFlagTable>(flags);

    KeyFrameIndex = state.KeyFrameIndex;
    KeyFrameColCount = state.KeyframeMode ? state.KeyFrameColCount : -1;
    KeyFrameCol = state.KeyFrameCol;
    Kind = kind;
    OriginX = state.ToolPoint(-1).X;
    OriginY = state.ToolPoint(-1).Y;
}

std::vector<TFileRename> TVKPObject::FileRenames() const {
    std::vector<TFileRename> renames;
    for (const TFileEntry& e : Files->Entries) {
        TFilesItem& f = *e.Item;
        if (f.Name == e.Name) continue;
        // The file stays in the folder it is in now (a save elsewhere may have moved it).
        renames.push_back({&f, f.Path, QDir(QFileInfo(f.Path).absolutePath()).filePath(e.Name)});
    }
    return renames;
}

namespace {

void RestoreFiles(TScene& scene, const TFilesSnapshot& files) {
    if (files.Matches(scene)) return;
    std::vector<TRegistry<TFilesItem, std::shared_ptr<TFilesItem>>::Entry> live = scene.Files.TakeAll();
    QSet<const TFilesItem*> wanted, present;
    for (const TFileEntry& e : files.Entries)
        wanted.insert(e.Item.get());
    for (const auto& [key, item] : live) {
        present.insert(item.get());
        if (!wanted.contains(item.get()) && scene.FileItemGone) scene.FileItemGone(*item);
    }
    std::vector<TRegistry<TFilesItem, std::shared_ptr<TFilesItem>>::Entry> entries;
    entries.reserve(files.Entries.size());
    for (const TFileEntry& e : files.Entries) {
        e.Item->Name = e.Name;
        entries.emplace_back(e.Key, e.Item);
        if (!present.contains(e.Item.get()) && scene.FileItemBack) scene.FileItemBack(*e.Item);
    }
    scene.Files.Assign(std::move(entries));
}

void RestoreTracks(const TLayerSnapshot& s, TImagesItem& l) {
    for (int t = 1; t <= TImagesItem::TrackCount; ++t) {
        TCommands& track = l.TrackByNumber(t);
        track = s.Commands->Build(t);
        s.Commands->LiveStamp[static_cast<size_t>(t) - 1] = track.Stamp();
    }
    l.SelectAnimation(s.ActiveAnimation);
}

} // namespace

void TVKPObject::Restore(TEditorState& state) const {
    TScene& scene = state.Scene;
    RestoreFiles(scene, *Files);

    using TEntry = TRegistry<TImagesItem>::Entry;
    std::vector<TEntry> live = scene.Layers.TakeAll();
    const int liveCount = static_cast<int>(live.size());
    std::vector<uint64_t> liveIds(live.size());
    for (size_t j = 0; j < live.size(); ++j)
        liveIds[j] = live[j].second->Id;
    QHash<uint64_t, int> liveById; // filled once the positions differ
    auto liveIndex = [&](int i, uint64_t id) {
        if (i < liveCount && liveIds[static_cast<size_t>(i)] == id) return i;
        if (liveById.isEmpty())
            for (int j = liveCount - 1; j >= 0; --j)
                liveById.insert(liveIds[static_cast<size_t>(j)], j);
        return liveById.value(id, -1);
    };

    std::vector<TEntry> entries;
    entries.reserve(Layers.size());
    const int count = static_cast<int>(Layers.size());
    for (int i = 0; i < count; ++i) {
        const TLayerSnapshot& s = *Layers[static_cast<size_t>(i)];
        const int at = liveIndex(i, s.Id);
        std::unique_ptr<TImagesItem> layer;
        if (at >= 0 && live[static_cast<size_t>(at)].second) {
            // The layer is still there: only what differs is written.
            TEntry& e = live[static_cast<size_t>(at)];
            layer = std::move(e.second);
            const TLayerCommands* next =
                i + 1 < count ? Layers[static_cast<size_t>(i) + 1]->Commands.get() : nullptr;
            if (!s.Commands->Matches(*layer, next)) RestoreTracks(s, *layer);
            if (!s.FieldsMatch(e.first, *layer)) s.RestoreFields(*layer);
        } else {
            // Gone since: made again under its old id, on its old file.
            layer = std::make_unique<TImagesItem>(s.FileItem);
            layer->Id = s.Id;
            s.RestoreFields(*layer);
            RestoreTracks(s, *layer);
            layer->SaveState();
        }
        entries.emplace_back(s.Key, std::move(layer));
    }
    // What is left of the live list is not in the step: nothing may point at it.
    QSet<const TImagesItem*> gone;
    for (const TEntry& e : live)
        if (e.second) gone.insert(e.second.get());
    if (!gone.isEmpty()) {
        if (gone.contains(scene.CurrentLayer)) scene.CurrentLayer = nullptr;
        if (gone.contains(state.LastReportedLayer)) state.LastReportedLayer = nullptr;
        for (int p = 1; p <= TEditorState::MaxToolPoints; ++p)
            if (gone.contains(state.ToolPoint(p).Layer)) state.ToolPoint(p).Layer = nullptr;
    }
    scene.Layers.Assign(std::move(entries));
    live.clear();

    scene.Groups = Groups;
    scene.Lines = Lines;
    const TGroupFlagTable& flags = *GroupFlags;
    for (size_t g = 0; g < flags.size(); ++g) {
        TGroupState& s = scene.GroupStates[g];
        s.Open = flags[g].Open;
        s.Shown = flags[g].Shown;
        s.Locked = flags[g].Locked;
        s.Selected = flags[g].Selected;
    }
}

} // namespace velkon
