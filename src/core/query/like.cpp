/*
 * Compiles a LIKE pattern into segments split at "%" and matches values against them byte by byte,
 * stepping over whole UTF-8 sequences only for "_". The constructor records whether the pattern is
 * anchored at either end and the fewest bytes a match needs. matches tries an anchored first
 * segment in place, finds each middle segment leftmost after the one before, and fits an anchored
 * last segment to the value's end. containedText lets callers swap a "%text%" pattern for a
 * substring search.
 */
#include "core/query/like.h"

#include "core/platform/text.h"

namespace tallyvane {

// A new literal opens after each run of "_", and a new run after each literal. For example,
// "A__BC_" gives literals {"A","BC"}, anyRuns {2,1} and minBytes 6, with each "_" counted as at
// least one byte.
LikePattern::Segment LikePattern::makeSegment(std::string_view text) {
    Segment seg;
    seg.literals.emplace_back();
    for (const char c : text) {
        if (c == '_') {
            if (seg.anyRuns.size() < seg.literals.size()) {
                seg.anyRuns.push_back(0);
            }
            ++seg.anyRuns.back();
            ++seg.minBytes;
            continue;
        }
        if (seg.anyRuns.size() == seg.literals.size()) {
            seg.literals.emplace_back();
        }
        seg.literals.back().push_back(c);
        ++seg.minBytes;
    }
    return seg;
}

LikePattern::LikePattern(std::string_view pattern) {
    // An empty pattern counts as anchored at both ends.
    anchoredStart_ = pattern.empty() || pattern.front() != '%';
    anchoredEnd_ = pattern.empty() || pattern.back() != '%';
    std::size_t pos = 0;
    // The loop runs up to size() inclusive, so the stretch after the last "%" is taken, with npos
    // clamped to size(). For example, "%AB%C" yields segments "AB" and "C", open at the start and
    // anchored at the end.
    while (pos <= pattern.size()) {
        const std::size_t next = std::min(pattern.find('%', pos), pattern.size());
        const std::string_view piece = pattern.substr(pos, next - pos);
        // Empty stretches between two "%" say nothing; an empty pattern keeps one empty
        // segment, so that it matches only the empty value.
        if (!piece.empty() || pattern.empty()) {
            segments_.push_back(makeSegment(piece));
            minBytes_ += segments_.back().minBytes;
        }
        pos = next + 1;
    }
    // Only a non-empty pattern of "%" alone, such as "%%", leaves no segment.
    matchesEverything_ = !pattern.empty() && segments_.empty();
}

std::optional<std::string_view> LikePattern::containedText() const {
    // Both ends must be open, with one segment and no "_", as in "%AB%"; "AB%" or "%A_%" give
    // nullopt.
    if (anchoredStart_ || anchoredEnd_ || segments_.size() != 1 || !segments_[0].plain()) {
        return std::nullopt;
    }
    return std::string_view(segments_[0].literals.front());
}

bool LikePattern::matchAt(const Segment& seg, std::string_view value, std::size_t pos,
                          std::size_t& end) {
    for (std::size_t i = 0; i < seg.literals.size(); ++i) {
        const std::string& lit = seg.literals[i];
        // The length test comes before compare, so a literal is only accepted when all its bytes
        // fit in what is left of the value.
        if (value.size() - pos < lit.size() || value.compare(pos, lit.size(), lit) != 0) {
            return false;
        }
        pos += lit.size();
        if (i < seg.anyRuns.size()) {
            // Each "_" consumes one whole sequence as platform::sequenceLength measures it, so the
            // bytes consumed can exceed the count of "_".
            for (std::size_t n = 0; n < seg.anyRuns[i]; ++n) {
                if (pos >= value.size()) {
                    return false;
                }
                pos += platform::sequenceLength(value, pos);
            }
        }
    }
    end = pos;
    return true;
}

bool LikePattern::findFrom(const Segment& seg, std::string_view value, std::size_t pos,
                           std::size_t& end) {
    const std::string& first = seg.literals.front();
    // Without "_", the leftmost occurrence of the literal is the leftmost match.
    if (seg.plain()) {
        const std::size_t at = value.find(first, pos);
        if (at == std::string_view::npos) {
            return false;
        }
        end = at + first.size();
        return true;
    }
    // Candidate starts are tried from left to right. When the leading literal is empty (the
    // segment starts with "_"), every character position is tried.
    while (pos <= value.size()) {
        if (!first.empty()) {
            // Only where the leading literal occurs can the segment match.
            pos = value.find(first, pos);
            if (pos == std::string_view::npos) {
                return false;
            }
        }
        if (matchAt(seg, value, pos, end)) {
            return true;
        }
        // At the end of the value there is no sequence left to step over.
        if (pos == value.size()) {
            return false;
        }
        pos += platform::sequenceLength(value, pos);
    }
    return false;
}

bool LikePattern::matches(std::string_view value) const {
    if (matchesEverything_) {
        return true;
    }
    // minBytes_ is a lower bound in bytes, so shorter values are rejected without scanning.
    if (value.size() < minBytes_) {
        return false;
    }
    std::size_t first = 0;
    std::size_t last = segments_.size();
    std::size_t pos = 0;
    std::size_t end = 0;
    if (anchoredStart_) {
        if (!matchAt(segments_[0], value, 0, end)) {
            return false;
        }
        // A pattern without "%" is one segment anchored at both ends and must cover the whole
        // value.
        if (segments_.size() == 1 && anchoredEnd_) {
            return end == value.size();
        }
        pos = end;
        first = 1;
    }
    if (anchoredEnd_) {
        // The anchored last segment is kept out of the loop and fitted to the end below.
        --last;
    }
    // Taking each middle segment's leftmost match leaves the most of the value for the segments
    // after it.
    for (std::size_t i = first; i < last; ++i) {
        if (!findFrom(segments_[i], value, pos, end)) {
            return false;
        }
        pos = end;
    }
    if (!anchoredEnd_) {
        return true;
    }
    // The last segment must end exactly at the end of the value.
    const Segment& tail = segments_.back();
    // A plain tail must be a suffix that starts no earlier than pos, so it cannot overlap bytes
    // used by earlier segments.
    if (tail.plain()) {
        const std::string& lit = tail.literals.front();
        return value.size() - pos >= lit.size() &&
               value.compare(value.size() - lit.size(), lit.size(), lit) == 0;
    }
    // With "_" in the tail its byte length varies, so each start from pos on is tried. For
    // example, tail "_B" on "XAB": start 0 fails because "A" is not "B", and start 1 ends at 3 and
    // matches.
    for (std::size_t at = pos; at <= value.size();) {
        if (matchAt(tail, value, at, end) && end == value.size()) {
            return true;
        }
        if (at == value.size()) {
            break;
        }
        at += platform::sequenceLength(value, at);
    }
    return false;
}

} // namespace tallyvane
