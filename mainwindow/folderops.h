// The main window's folder operations as plain functions: Optimize (renumber
// every chassis from 00), Move (park a design, then shift the names and give it
// its place), Add (an opponent's design becomes an own design), Delete, and the
// start-up recovery of what an earlier run left (designs it parked, a design
// left under two names by an interrupted rename). The names themselves are
// the game's scheme (mekscheme/designname.h). Every name is bare and
// resolved in the current folder; the window makes the program's folder current
// in its rebuild, hands over the rows of its file-name lists as last listed,
// shows the message of a failed result, and rebuilds afterwards. Nothing here
// reads the folder except the recovery, and nothing ever replaces a file: every
// rename goes through platform::renameNoReplace.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace garage {

// ---- Results ---------------------------------------------------------------

struct Rename {
    std::string from;
    std::string to;
    bool operator==(const Rename&) const = default;
};

// The outcome of one operation. A failure names the file, and for a rename its
// new name, with the system's errno and reason text (error 0 with a reason of
// our own when the operation refused before touching the file); `message` is
// the whole text for the window to show. `done` lists every rename that took
// effect, in order, undoing renames included. `notice` is what the window
// tells the user even when the operation succeeded: a parked design that could
// not get its own name back and took another number.
struct FolderResult {
    bool ok = true;
    std::string file;
    std::string target;
    int error = 0;
    std::string reason;
    std::string message;
    std::vector<Rename> done;
    std::string name;   // Move start: the parked name; Add and restore: the new name
    std::string notice;

    explicit operator bool() const { return ok; }
};

// "Could not rename X to Y: <reason>"
std::string renameFailureText(const std::string& from, const std::string& to, const std::string& reason);
// "Could not delete X: <reason>"
std::string deleteFailureText(const std::string& name, const std::string& reason);
// The notice of a parked design that took another number than its own.
std::string otherNumberText(const std::string& parked, const std::string& own, const std::string& now);

// ---- Optimize ----------------------------------------------------------------

using BayRows = std::vector<std::string>;   // one bay's file-name rows, as listed

// The renames of Optimize: in every bay, row p gets the name code + p +
// "usr.mek", the code being the row's own first three characters. Rows that
// already bear their name are left out; rows past the hundredth keep their names
// (there is no number above 99), and so does a row whose new name a row that
// keeps its name still bears. The renames come in an order in which none meets
// a name that another rename has yet to free: ascending rows, except that a row
// whose new name is still borne by a later row (an odd name that sorts before
// "00") waits for that row.
std::vector<Rename> planOptimize(const std::vector<BayRows>& bays);

// Runs planOptimize's renames; stops at the first failure and reports it. The
// renames made before it stay: they keep every chassis' order.
FolderResult optimize(const std::vector<BayRows>& bays);

// ---- Move ----------------------------------------------------------------------

// Move start: parks `selectedfile` under parkedName(selectedfile) (result.name).
// A taken temporary name fails and renames nothing. An empty name does nothing.
FolderResult startMove(const std::string& selectedfile);

struct MovePlan {
    std::vector<Rename> shifts;   // rows n-1 down to selpos, the parked row left out: number + 1
    Rename place;                 // the parked design to the clicked row's number
    int highest = -1;             // the highest number the shifts give (-1: none)
};

// The renames of the Move finish on the bay's rows as listed before Move start;
// no plan when selpos is not a row (-1: the target click hit none).
std::optional<MovePlan> planMoveFinish(const BayRows& rows, int selpos, const std::string& moveorig,
                                       const std::string& movetemp);

// Move finish. `moveorig` is movebase + "usr.mek". When selpos is no row the
// Move is cancelled and the parked design gets its own name back; when a shift
// would give a number above 99 the finish is refused before anything is renamed
// and the parked design gets its own name back; when a rename fails, the renames
// made are undone in reverse and the parked design gets its own name back. The
// caller then rebuilds and runs Optimize.
FolderResult finishMove(const BayRows& rows, int selpos, const std::string& moveorig,
                        const std::string& movetemp);

// ---- Add and Delete ------------------------------------------------------------

// Add: renames `selectedfile` to its code + "90usr.mek"; when that is taken, to
// the next free number up to 99. All taken: a failure, nothing renamed. An empty
// name does nothing.
FolderResult addDesign(const std::string& selectedfile);

// Delete: deletes the file `name`. An empty name does nothing.
FolderResult deleteDesign(const std::string& name);

// ---- What an earlier run left ----------------------------------------------------

// Gives a parked design (stem + "usr.xxx") its own name back: stem + "usr.mek",
// or, when another file bears that, the first free number of its chassis from
// 00 to 99, with a notice naming both. When the own name is the parked file
// itself (a rename cut off between its link and its unlink) the parked name is
// dropped and the design keeps its own name.
FolderResult restoreParked(const std::string& parked);

// The folder's own and opponents' designs as listed (what platform::listFiles
// gives for kOwnPattern and kOpponentsPattern).
struct FolderListing {
    std::vector<std::string> own, opponents;
};

// What the first rebuild does for an earlier run: restoreParked for every
// parked name whose first three characters are a chassis code (nothing else
// can have been parked by a Move), then, in each of the two listings, when
// names of one chassis are the same file, removes every such name after the
// first in listing order (the file stays under that one). Goes on after a
// failure and reports the first one; the notices of all. When `listing` is
// given, it gets the two listings the recovery ended with if they still hold:
// the folder could be listed and no name was removed after the last listing.
// Otherwise it is left empty. The rebuild that follows then need not read the
// folder again.
FolderResult recoverAtStart(std::optional<FolderListing>* listing = nullptr);

}  // namespace garage
