// The process entry point hands over to the shell's WinMain.
int WinMain(int argc, char** argv);

int main(int argc, char** argv) { return WinMain(argc, argv); }
