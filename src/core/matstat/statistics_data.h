// The statistics data points in the program area: point i (counted from 1) has its x at
// 0x1CA7 - 16 i and its y 8 bytes above; Dim{x} tells how many are valid. The list grows
// downward toward the programs and never passes their end (program offset word 37), so no
// change here can overwrite a program. Every change invalidates the statistics results and
// marks a graph that read the data dirty. W1 is scratch.
#pragma once

namespace vexa::matstat {

// RAM offset of x (which = 0) or y (which = 1) of point i.
int point_address(int i, int which);
// Dim{x}, never more than the program area can hold.
int data_count();
// The points that fit between the end of the programs and 0x1CA7, those stored included.
int data_capacity();

// Inserts the point (0, 1) before point i (1 .. Dim{x} + 1; Dim{x} + 1 appends); the points
// from i on move one position. Error 0x89 when the list would reach the programs.
void insert_point(int i);
// Removes point i (1 .. Dim{x}); the following points move up one position.
void delete_point(int i);
// Stores the number in W1 (stored form) as x or y of point i (1 .. Dim{x}); a changed value
// invalidates the results.
void store_point_value(int i, int which);

}  // namespace vexa::matstat
