#pragma once

class Fl_RGB_Image;

// The program's icon, a small Gantt chart, decoded once from the PNG built into the program.
const Fl_RGB_Image* ProgramIcon();
