// The sprite scripts of the whole-game targets, linked in place of the game's deletion of them at the end
// of a mission: the profiles read from the sample Data stay cached for the next input, as the Data is
// the same for every input, and reading them again took half the time of a mission's build. A level
// animation is looked for in the folder of the mission's ambiance first; the sample Data has the
// animations of one ambiance only, so an input that changes the ambiance finds the same files.
extern "C" void __wrap__ZN16OWSpriteScriptor14DeleteInstanceEv() {}
