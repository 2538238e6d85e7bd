// libmx_host_main.cpp - the host executable of the "libmx.dll" test double.
extern "C" __declspec(dllimport) int __cdecl pfRunHost(int argc, char* argv[]);

int main(int argc, char* argv[]) { return pfRunHost(argc, argv); }
