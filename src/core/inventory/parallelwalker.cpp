// The walk of walker.h with helper threads reading folders ahead of the caller's thread.
//
// Each folder becomes a node that any thread may read: its matching files (already in
// listing order) and its subfolders. The caller's thread reports the nodes to the
// visitor strictly in the order of the plain depth-first walk, and reads a node itself
// when no helper has taken it yet, so the visitor sees exactly the calls the serial walk
// makes. Helpers take the folders found last first, which keeps them close to the
// folders the report needs next; they stop reading ahead when too many read folders
// wait for the report.
#include "core/inventory/walker.h"

#include "core/platform/paths.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tallyvane {

namespace {

// The folders from root down to a folder, shared by all folders below it, for the test
// against a link leading back up the tree.
struct Ancestry {
    platform::FolderId id;
    std::shared_ptr<const Ancestry> up;
};

bool onWalkPath(const Ancestry* chain, const platform::FolderId& id) {
    for (; chain != nullptr; chain = chain->up.get()) {
        if (chain->id == id) {
            return true;
        }
    }
    return false;
}

// A folder held open so the folders below it open relative to it; it is closed when the
// last folder that may need it has been read.
struct Anchor {
    Anchor(platform::FolderHandle h, std::size_t size, std::atomic<int>& count)
        : handle(std::move(h)), pathSize(size), held(count) {
        held.fetch_add(1, std::memory_order_relaxed);
    }
    ~Anchor() { held.fetch_sub(1, std::memory_order_relaxed); }
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;

    platform::FolderHandle handle;
    std::size_t pathSize; // the length of its path, separator included
    std::atomic<int>& held;
};

struct FoundFile {
    std::uint32_t nameOffset;
    std::uint32_t nameLength;
    platform::EntryKind kind;
    std::uint64_t maskBits;
};

enum : int { kPending, kReading, kRead };

struct Node {
    std::string path; // ends with the separator
    std::size_t depth = 0;
    std::shared_ptr<const Ancestry> above;  // the folders on the walk path above it
    std::shared_ptr<const Anchor> openFrom; // the nearest folder above it held open
    std::atomic<int> state{kPending};
    bool readByHelper = false;
    // What reading it found.
    bool walked = false;   // read, and not a folder already on its walk path
    std::error_code error; // why it could not be read
    std::string names;
    std::vector<FoundFile> files;
    std::vector<std::shared_ptr<Node>> subfolders; // in listing order
};

// As in the serial walk: folders of the walk path are held open down to this depth.
constexpr std::size_t kHeldDepth = 64;
// At most this many folders are held open at once (each is a file descriptor).
constexpr int kMaxHeld = 256;
// Helpers pause while this many read folders wait to be reported.
constexpr std::size_t kMaxReadAhead = 512;

// One thread's reusable buffers.
struct Reader {
    platform::FolderListing listing;
    std::vector<std::uint32_t> files;
    std::vector<std::uint32_t> folders;
    std::vector<std::uint64_t> maskBits;
};

class ParallelWalk {
public:
    ParallelWalk(std::span<const platform::WildcardPattern> masks, FolderVisitor& visitor)
        : masks_(masks), visitor_(visitor) {}

    void run(const std::string& root, unsigned threads);

private:
    void helperLoop();
    void read(Node& node, Reader& reader);
    // Reads node (claimed by this thread) and publishes what it found.
    void readClaimed(Node& node, Reader& reader, bool helper);
    // Waits until another thread has read node, reading other folders meanwhile.
    void awaitRead(Node& node);
    void report(Node& node);
    void stopHelpers();

    std::span<const platform::WildcardPattern> masks_;
    FolderVisitor& visitor_;
    Reader own_;
    std::atomic<int> held_{0};

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::shared_ptr<Node>> work_; // folders to read, the next one last
    std::size_t readAhead_ = 0;               // read by helpers, not yet reported
    bool stop_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> helpers_;
};

void ParallelWalk::read(Node& node, Reader& reader) {
    const std::shared_ptr<const Anchor> from = std::move(node.openFrom);
    const std::string_view below = node.depth == 0 || !from
                                       ? std::string_view()
                                       : std::string_view(node.path).substr(
                                             from->pathSize, node.path.size() - from->pathSize - 1);
    platform::FolderHandle handle;
    const bool hold = node.depth < kHeldDepth && held_.load(std::memory_order_relaxed) < kMaxHeld;
    platform::FolderListing& listing = reader.listing;
    if (!listing.read(node.path, from ? &from->handle : nullptr, below, hold ? &handle : nullptr)) {
        node.error = listing.error();
        return;
    }
    if (onWalkPath(node.above.get(), listing.id())) {
        return; // reached again through a link: already being walked
    }
    node.walked = true;

    reader.files.clear();
    reader.folders.clear();
    reader.maskBits.assign(listing.size(), 0);
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (listing.system(i)) {
            continue;
        }
        if (listing.kind(i) == platform::EntryKind::Directory) {
            if (!listing.hidden(i) && listing.name(i).front() != '.') {
                reader.folders.push_back(static_cast<std::uint32_t>(i));
            }
            continue;
        }
        std::uint64_t bits = 0;
        for (std::size_t m = 0; m < masks_.size() && m < 64; ++m) {
            if (masks_[m].matches(listing.name(i))) {
                bits |= std::uint64_t{1} << m;
            }
        }
        if (bits != 0) {
            reader.maskBits[i] = bits;
            reader.files.push_back(static_cast<std::uint32_t>(i));
        }
    }

    listing.sortAsListed(reader.files);
    node.files.reserve(reader.files.size());
    for (const std::uint32_t i : reader.files) {
        const std::string_view name = listing.name(i);
        node.files.push_back({static_cast<std::uint32_t>(node.names.size()),
                              static_cast<std::uint32_t>(name.size()), listing.kind(i),
                              reader.maskBits[i]});
        node.names += name;
    }

    if (reader.folders.empty()) {
        return;
    }
    listing.sortAsListed(reader.folders);
    auto above = std::make_shared<const Ancestry>(Ancestry{listing.id(), node.above});
    std::shared_ptr<const Anchor> openFrom = from;
    if (handle.valid()) {
        openFrom = std::make_shared<const Anchor>(std::move(handle), node.path.size(), held_);
    }
    node.subfolders.reserve(reader.folders.size());
    for (const std::uint32_t i : reader.folders) {
        auto child = std::make_shared<Node>();
        child->path.reserve(node.path.size() + listing.name(i).size() + 1);
        child->path = node.path;
        child->path += listing.name(i);
        child->path += platform::kPathSeparator;
        child->depth = node.depth + 1;
        child->above = above;
        child->openFrom = openFrom;
        node.subfolders.push_back(std::move(child));
    }
}

void ParallelWalk::readClaimed(Node& node, Reader& reader, bool helper) {
    read(node, reader);
    {
        const std::lock_guard lock(mutex_);
        for (auto it = node.subfolders.rbegin(); it != node.subfolders.rend(); ++it) {
            work_.push_back(*it);
        }
        node.readByHelper = helper;
        if (helper) {
            ++readAhead_;
        }
        node.state.store(kRead, std::memory_order_release);
    }
    changed_.notify_all();
}

void ParallelWalk::helperLoop() {
    Reader reader;
    for (;;) {
        std::shared_ptr<Node> node;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(
                lock, [this] { return stop_ || (!work_.empty() && readAhead_ < kMaxReadAhead); });
            if (stop_) {
                return;
            }
            node = std::move(work_.back());
            work_.pop_back();
        }
        int expected = kPending;
        if (!node->state.compare_exchange_strong(expected, kReading)) {
            continue; // the reporting thread read it itself
        }
        try {
            readClaimed(*node, reader, true);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!failure_) {
                failure_ = std::current_exception();
            }
            node->walked = false;
            node->subfolders.clear();
            node->state.store(kRead, std::memory_order_release);
            stop_ = true;
            changed_.notify_all();
            return;
        }
    }
}

void ParallelWalk::awaitRead(Node& node) {
    for (;;) {
        if (node.state.load(std::memory_order_acquire) == kRead) {
            return;
        }
        int expected = kPending;
        if (node.state.compare_exchange_strong(expected, kReading)) {
            readClaimed(node, own_, false);
            return;
        }
        // A helper is reading it: read another folder meanwhile, or wait.
        std::shared_ptr<Node> other;
        {
            std::unique_lock lock(mutex_);
            if (failure_) {
                std::rethrow_exception(failure_);
            }
            if (node.state.load(std::memory_order_acquire) == kRead) {
                return;
            }
            while (!work_.empty() && !other) {
                other = std::move(work_.back());
                work_.pop_back();
                int pending = kPending;
                if (!other->state.compare_exchange_strong(pending, kReading)) {
                    other.reset();
                }
            }
            if (!other) {
                changed_.wait(lock, [&] {
                    return failure_ || node.state.load(std::memory_order_acquire) == kRead;
                });
                continue;
            }
        }
        readClaimed(*other, own_, false);
    }
}

void ParallelWalk::report(Node& node) {
    if (!node.walked) {
        if (node.error) {
            visitor_.unreadableFolder(node.path, node.error);
        }
        return;
    }
    if (!visitor_.enterFolder(node.path)) {
        return;
    }
    const std::string_view names = node.names;
    for (const FoundFile& f : node.files) {
        const std::string_view name = names.substr(f.nameOffset, f.nameLength);
        for (std::size_t m = 0; m < masks_.size() && m < 64; ++m) {
            if ((f.maskBits >> m) & 1) {
                visitor_.file(m, name, f.kind);
            }
        }
    }
}

void ParallelWalk::stopHelpers() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        work_.clear();
    }
    changed_.notify_all();
    for (std::thread& helper : helpers_) {
        helper.join();
    }
    helpers_.clear();
}

void ParallelWalk::run(const std::string& root, unsigned threads) {
    struct StopHelpers {
        ParallelWalk& walk;
        ~StopHelpers() { walk.stopHelpers(); }
    } stopAtEnd{*this};

    auto first = std::make_shared<Node>();
    first->path = root;
    std::vector<std::shared_ptr<Node>> order{first};
    first.reset();
    for (unsigned i = 1; i < threads; ++i) {
        helpers_.emplace_back([this] { helperLoop(); });
    }
    while (!order.empty()) {
        const std::shared_ptr<Node> node = std::move(order.back());
        order.pop_back();
        awaitRead(*node);
        if (node->readByHelper) {
            bool wake = false;
            {
                const std::lock_guard lock(mutex_);
                wake = readAhead_-- == kMaxReadAhead;
            }
            if (wake) {
                changed_.notify_all();
            }
        }
        {
            const std::lock_guard lock(mutex_);
            if (failure_) {
                std::rethrow_exception(failure_);
            }
        }
        report(*node);
        if (node->walked) {
            for (auto it = node->subfolders.rbegin(); it != node->subfolders.rend(); ++it) {
                order.push_back(std::move(*it));
            }
        }
        // A helper may still hold the node in its list of work: let go of its contents.
        node->subfolders = {};
        node->files = {};
        node->names = {};
        node->path = {};
        node->above.reset();
    }
}

} // namespace

unsigned walkThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores, 1u, 4u);
}

void walkFolderTreeInParallel(const std::string& root,
                              std::span<const platform::WildcardPattern> masks,
                              FolderVisitor& visitor, unsigned threads) {
    ParallelWalk(masks, visitor).run(root, std::max(threads, 2u));
}

} // namespace tallyvane
