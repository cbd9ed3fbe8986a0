# Turns the game's --help into a man page: cmake -DBINARY=... -DVERSION=... -DOUT=... -P ManPage.cmake
execute_process(COMMAND "${BINARY}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${BINARY} --help failed: ${rc}")
endif()
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "\n\\." "\n\\\\&." help "${help}")
string(REGEX REPLACE "\n'" "\n\\\\&'" help "${help}")
file(WRITE "${OUT}" ".TH HOOPSHOT 6 \"\" \"hoopshot ${VERSION}\" \"Games\"
.SH NAME
hoopshot \\- a basketball shooting game for a portrait screen
.SH SYNOPSIS
.B hoopshot
[\\fIOPTIONS\\fR]
.br
.B hoopshot prefs
dump|get|set|delete [\\fIKEY\\fR [\\fIVALUE\\fR]] [\\-\\-type int|float|text] \\-\\-data\\-dir \\fIDIR\\fR
.SH DESCRIPTION
Your player stands at the shooting point while a timing meter sweeps back and forth; press to
release the ball. Score the level's target with the balls you have to win cash, and spend it on
characters, kit and balls.
.SH OPTIONS
.nf
${help}.fi
.SH FILES
.TP
.I $XDG_DATA_HOME/hoopshot/prefs.sqlite3
the saved game (default \\fI~/.local/share/hoopshot\\fR)
")
