// Stands in for an engine library of the wrong build: the right file name, no engine function.
extern "C" __attribute__((visibility("default"))) int autreFonction() { return 0; }
