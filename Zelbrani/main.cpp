/*
 * Hands the command line to ZelbraniApp::esegui and returns its result.
 */
#include "Zelbrani/ZelbraniApp.h"

int main(int argc, char** argv)
{
    return ZelbraniApp::esegui(argc, argv);
}
