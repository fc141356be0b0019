// The help text, line by line. Indents are written out as "\t" or as blanks
// counted in the comment; several lines keep the one trailing blank they have.
#include "helptext.h"

namespace artgen {

const std::vector<std::string_view>& helpLines()
{
    static const std::vector<std::string_view> lines = {
        /*  1 */ "Tolvane Help",
        /*  2 */ "",
        /*  3 */ "Functions:",
        /*  4 */ "1)  Optimize Mek folder. Corrects improperly numbered mek files that would cause ",
        /*  5 */ "     problelms such as inaccesable mechs at game time.",  // 5 blanks
        /*  6 */ "2)  Viewing of your entire collection of mechs either by mech name or file name.",
        /*  7 */ "3)  Viewing of opponent mechs from the previouse game.",
        /*  8 */ "4)  Copying of opponent mechs into your own mech collection.",
        /*  9 */ "5)  Views mech construction details of opponent mechs and your own mechs.",
        /* 10 */ "6)  Deletes unwanted mechs.",
        /* 11 */ "7)  Allows rearanging of mechs on your list to put your favorite mechs first. (No more ",
        /* 12 */ "     scrolling through mechs at game time to get to your favorites.)",  // 5 blanks
        /* 13 */ "8)  Detects some cheats. (cheat paramaters show in red)",
        /* 14 */ "\ta)  Extra critical slots",
        /* 15 */ "                    (note: mechs created with a mech editor may   have extra critical slots that ",  // 20 blanks
        /* 16 */ "                     will show up but if they are not used, then they are not a cheat. ",  // 21 blanks
        /* 17 */ "\tb)  Extra armor",
        /* 18 */ "\tc)  Extra engines",
        /* 19 */ "\td)  Extra Jump Jets",
        /* 20 */ "",
        /* 21 */ "",
        /* 22 */ "How To Optimize Mek Folder:",
        /* 23 */ "\tClick on the Optimize Mek Folder button. This can be done anytime. You cant ",
        /* 24 */ "                do it to many times.",  // 16 blanks
        /* 25 */ "How to Copy Opponent Mechs:",
        /* 26 */ "\tClick on view opponent mechs. Then Select an opponent mech from the list. ",
        /* 27 */ "                Then click on add to my mechs.",  // 16 blanks
        /* 28 */ "\tYou will be taken back to the view of your mechs so that you can arange it in ",
        /* 29 */ "                the list where you want it.",  // 16 blanks
        /* 30 */ "How to view mech configuration details:",
        /* 31 */ "\tSelect a mech while viewing either your mechs or opponent mechs and then ",
        /* 32 */ "                click details.",  // 16 blanks
        /* 33 */ "How to arrange the order of your mechs:",
        /* 34 */ "\tSelect a mech by clicking on it then click the move button. Then click the ",
        /* 35 */ "                place on the list where you want that mech to move to.",  // 16 blanks
        /* 36 */ "",
        /* 37 */ "",
        /* 38 */ "Please report any bugs.",
        /* 39 */ "For questions or comments write to the Ordvale group at the place you got Tolvane from.",
        /* 40 */ "Graphics: the Ordvale art team, reached the same way.",
        /* 41 */ "The Ordvale art team also draws graphics for hire: splash screens, icons, ",
        /* 42 */ "backgrounds and web pages. Ask for them where you got Tolvane.",
    };
    return lines;
}

std::string helpText()
{
    std::string text;
    for (std::string_view line : helpLines()) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace artgen
