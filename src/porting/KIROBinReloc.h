// Finding the executable's own file from an address inside its code, before anything else of the game
// exists. Every text returned is newly allocated with malloc; the caller frees it (or hands it to
// br_thread_local_store, which keeps it).

#pragma once

// The path of the executable mapping that holds the address; null when none does.
char* br_locate(const void* symbol);
// The folder above the folder of the located file.
char* br_locate_prefix(const void* symbol);
// That prefix joined with a relative path.
char* br_prepend_prefix(const void* symbol, const char* path);
// Keeps text for this thread, frees the text kept before, and returns text.
const char* br_thread_local_store(char* text);
// A path without its last component: "." when it has no '/', "/" when nothing else is left.
char* br_extract_dir(const char* path);
// A path without its last two components.
char* br_extract_prefix(const char* path);
// The two texts joined; a null text counts as empty.
char* br_strcat(const char* first, const char* second);
