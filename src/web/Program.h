// The program under Node.js (emscripten). Its argv[0] is a placeholder and its file mask a fixed
// one of its own: the program takes the script's path (build-web/zubrix.js, whose name gives the
// windows' title and whose folder holds the shipped files) and the process's real file mask, so
// that the files it writes get the permissions a native run gives them.
#pragma once

namespace web {

// Points argv[0] at the running script's path (kept for the program's life) and takes the
// process's file mask. Outside Node.js it changes nothing.
void adoptNodeProcess(char** argv);

}  // namespace web
