/*
 * Checks the pattern's shape and colours, then each hint by itself, then the hints played out
 * against the target. CheckInvariantsInto runs these steps for both public methods:
 * CheckInvariants returns just the errors, while Validate adds the level number, the solver's
 * verdict and the report's figures. Problems are appended to one list, and a failed step holds
 * back only the steps that depend on it. Boards are built only from a pattern that passed, because
 * FromTarget throws on uneven rows.
 */
#include "game/Data/LevelValidator.hpp"

#include <fmt/format.h>

#include "game/Data/BoardModel.hpp"
#include "game/Data/LevelSolver.hpp"

namespace Velmora::Tappel::Data {
namespace {

// Structure and colours; true when the pattern can be made into a board.
bool CheckPattern(const LevelDataState& level, std::vector<std::string>& errors) {
    if (level.ArrayBox.empty()) {
        errors.push_back("ArrayBox is empty: a level needs at least one row");
        return false;
    }
    const int columns = level.Column();
    // Only the top row counts here, so an empty one is refused even when lower rows have cells.
    if (columns == 0) {
        errors.push_back("ArrayBox[0] has no cells: a level needs at least one column");
        return false;
    }
    if (columns > LevelValidator::MaxColumns || level.Row() > LevelValidator::MaxRows) {
        errors.push_back(
            fmt::format("the board is {0} columns by {1} rows; a level has at most {2} columns "
                        "and {3} rows",
                        columns, level.Row(), LevelValidator::MaxColumns, LevelValidator::MaxRows));
        // Leaving before the cell scan gives an oversized pattern a single error.
        return false;
    }
    // From here on problems are collected without stopping, so one run names every bad row and
    // cell.
    bool usable = true;
    for (int j = 0; j < level.Row(); ++j) {
        const auto& cells = level.ArrayBox[static_cast<std::size_t>(j)].column;
        if (static_cast<int>(cells.size()) != columns) {
            errors.push_back(
                fmt::format("ArrayBox[{0}] has {1} cells, but the top row has {2}: every row must "
                            "have the same number of cells",
                            j, cells.size(), columns));
            usable = false;
        }
        // Bounded by the row's own length, so a row that is too short or too long still has
        // exactly its own cells checked.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!IsDefined(cells[i])) {
                errors.push_back(
                    fmt::format("ArrayBox[{0}].column[{1}] holds {2}, which is not a colour "
                                "(0 Default, 1 Yellow, 2 Red)",
                                j, i, static_cast<std::int32_t>(cells[i])));
                usable = false;
            }
        }
    }
    return usable;
}

// Gun kinds and indexes; true when every hint can be fired on the grid.
bool CheckHintMoves(const LevelDataState& level, bool gridKnown, std::vector<std::string>& errors) {
    bool usable = true;
    for (std::size_t k = 0; k < level.ListHint.size(); ++k) {
        const Hint& hint = level.ListHint[k];
        if (hint.gun != EGunType::GunYellow && hint.gun != EGunType::GunRed) {
            errors.push_back(
                fmt::format("ListHint[{0}] names gun {1} ({2}); a hint must name GunYellow (1) or "
                            "GunRed (2)",
                            k, static_cast<std::int32_t>(hint.gun), ToString(hint.gun)));
            usable = false;
            // Without a valid gun there is no axis to measure the index against.
            continue;
        }
        if (!gridKnown) continue;
        const bool yellow = hint.gun == EGunType::GunYellow;
        // On a board of 4 columns and 6 rows, index 5 is accepted for a red gun and refused for a
        // yellow one.
        const int count = yellow ? level.Column() : level.Row();
        if (hint.index < 0 || hint.index >= count) {
            errors.push_back(
                fmt::format("ListHint[{0}] fires {1} {2}, but the level has {3} {4} (index 0 to {5})", k,
                            ToString(hint.gun), hint.index, count, yellow ? "columns" : "rows", count - 1));
            usable = false;
        }
    }
    return usable;
}

// Names the first mismatch row by row from the top. The boards must be the same size, as played is
// read at the target's indexes.
std::string FirstDifference(const BoardModel& played, const BoardModel& target) {
    for (int j = 0; j < target.Rows(); ++j) {
        for (int i = 0; i < target.Columns(); ++i) {
            if (played.At(i, j) != target.At(i, j)) {
                return fmt::format("cell [{0}, {1}] ends {2}, the target is {3}", i, j,
                                   ToString(played.At(i, j)), ToString(target.At(i, j)));
            }
        }
    }
    return "";
}

// The hint moves played from white; the index of the first move after which
// the grid matches the target, or nullopt when it never does.
std::optional<std::size_t> FirstMatchingMove(const LevelDataState& level, const BoardModel& target,
                                             BoardModel& played) {
    std::optional<std::size_t> first;
    for (std::size_t k = 0; k < level.ListHint.size(); ++k) {
        // Firing goes on after a match, because the caller also judges the grid that the last move
        // leaves in played.
        played.Fire(level.ListHint[k]);
        if (!first && played.Matches(target)) first = k;
    }
    return first;
}

// Carries what Validate needs besides the error texts, so that it does not play the hints a second
// time.
struct InvariantOutcome {
    bool PatternUsable = false;
    // The hints could be played; FirstMatch is the move after which they
    // first match the target (nullopt when they never do).
    bool HintsPlayed = false;
    // Counts from 0: a match after the third hint is stored as 2.
    std::optional<std::size_t> FirstMatch;
};

// Appends without clearing, so an error Validate has already added stays in front.
InvariantOutcome CheckInvariantsInto(const LevelDataState& level, std::vector<std::string>& errors) {
    InvariantOutcome outcome;
    outcome.PatternUsable = CheckPattern(level, errors);
    // Looser than PatternUsable: a pattern with a bad colour or an uneven row still has a width
    // and height to test hint indexes against, so both sorts of error appear in one run.
    const bool gridKnown = !level.ArrayBox.empty() && level.Column() > 0;
    const bool hintsUsable = CheckHintMoves(level, gridKnown, errors);
    // Fire would throw on a hint that failed its check. A level without hints is allowed, and
    // comparing its unpainted grid with the target would report a mismatch.
    if (!outcome.PatternUsable || !hintsUsable || level.ListHint.empty()) return outcome;

    const BoardModel target = BoardModel::FromTarget(level);
    BoardModel played(target.Columns(), target.Rows());
    outcome.HintsPlayed = true;
    outcome.FirstMatch = FirstMatchingMove(level, target, played);
    // Judges the final grid and not FirstMatch: hints that reach the target and then paint over it
    // are an error.
    if (!played.Matches(target)) {
        errors.push_back("the hint moves played from a white grid do not produce the target: " +
                         FirstDifference(played, target));
    }
    return outcome;
}

}  // namespace

// The outcome is dropped, so hints that finish the target early pass here and are reported only by
// Validate. The same goes for a target that the solver finds unpaintable in a level without hints.
std::vector<std::string> LevelValidator::CheckInvariants(const LevelDataState& level) {
    std::vector<std::string> errors;
    CheckInvariantsInto(level, errors);
    return errors;
}

LevelReport LevelValidator::Validate(const LevelDataState& level) {
    LevelReport report;
    // CheckInvariants does not test this, so LevelDataLoader::Load accepts a file without a Level
    // member, which keeps the number 0.
    if (level.Level < 1) {
        report.Errors.push_back(fmt::format("Level is {0}: level numbers start at 1", level.Level));
    }
    const InvariantOutcome outcome = CheckInvariantsInto(level, report.Errors);
    if (!outcome.PatternUsable) return report;

    const BoardModel target = BoardModel::FromTarget(level);
    report.Columns = target.Columns();
    report.Rows = target.Rows();
    report.WhiteCells = target.CountOf(EBoxType::Default);

    // Depends on the target alone, so it also runs when the hints were refused.
    const LevelSolution solution = SolveTarget(target);
    if (!solution.Solvable) {
        report.Errors.push_back("the target cannot be painted: " + solution.Problem);
    } else {
        report.MinimumShots = solution.MinimumShots();
        report.Solution = solution.Shots;
        report.Layers = solution.Layers;
    }

    if (outcome.HintsPlayed) {
        const std::optional<std::size_t> first = outcome.FirstMatch;
        // Adding 1 turns the index into a count of moves played. With 4 hints, a first match at
        // index 1 gives 2, which is less than 4 and an error; at index 3 it gives 4, and no hint
        // is left over.
        if (first && *first + 1 < level.ListHint.size()) {
            report.Errors.push_back(
                fmt::format("the hint moves complete the target after move {0} of {1}; the "
                            "level is won there and the later hints are never played",
                            *first + 1, level.ListHint.size()));
        }
    }
    return report;
}

}  // namespace Velmora::Tappel::Data
