#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_calculator: calculator sessions written as key scripts.

Each session is a key script made of the fragments in kKeys of fuzz/calculator.cpp (blanks and
line breaks between them are ignored, as in a key script); it becomes one input: the flag byte,
the patches of a memory image when it has one, then one byte per fragment, its index in kKeys.

    fuzz/make_calculator_corpus.py [OUTPUT_DIR]   (default fuzz/corpus/calculator)
"""
import ast
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

FLAG_IMAGE = 0x01
FLAG_NO_MOUSE = 0x02
FLAG_REVERSE = 0x04
FLAG_SLOW_MOUSE = 0x08
FLAG_PRINTER_OFF_LINE = 0x10
FLAG_LONG_PAPER = 0x20

CONTEXT_BYTE = 0x0347  # the current screen; an out-of-range one makes the image refused

START = "{Enter}{Esc}"  # answers the new-file prompt, then takes the start message away
QUIT = "{F6}{key CLEAR}"


def key_table():
    source = open(os.path.join(HERE, "calculator.cpp"), encoding="utf-8").read()
    body = re.search(r"kKeys\[\] = \{(.*?)\n\};", source, re.S).group(1)
    return [ast.literal_eval('"' + s + '"') for s in re.findall(r'"((?:[^"\\]|\\.)*)"', body)]


def fragments(script):
    i = 0
    while i < len(script):
        c = script[i]
        if c in " \t\n":
            i += 1
        elif c == "{":
            end = script.index("}", i)
            yield script[i:end + 1]
            i = end + 1
        else:
            yield c
            i += 1


def encode(script, table, flags=0, patches=()):
    index = {f: i for i, f in enumerate(table)}
    out = bytearray([flags])
    if flags & FLAG_IMAGE:
        out.append(len(patches))
        for offset, value in patches:
            out += bytes([offset >> 8, offset & 0xFF, value])
    for f in fragments(script):
        if f not in index:
            sys.exit(f"make_calculator_corpus: {f!r} is not a key of the table")
        out.append(index[f])
    return bytes(out)


def program(slot, body, name=""):
    """Types program `slot` in the editor (PRGM EDIT, its name, the body below it), then QUIT."""
    return "{key PRGM}{S-Right}" + slot + name + "{S-Down}" + body + QUIT


# PRGM menu items of the program editor.
LBL, GOTO, IF, PAUSE, END = "{key PRGM}1", "{key PRGM}2", "{key PRGM}3", "{key PRGM}6", "{key PRGM}7"
DISP, INPUT = "{key PRGM}{S-Right}1", "{key PRGM}{S-Right}2"
LESS = "{F6}{key MATH}5"
STO = "{key STO}"
MAT_A, MAT_B, MAT_C = "{F6}{key 1}", "{F6}{key 2}", "{F6}{key 3}"

SESSIONS = {
    "expressions": START + "2+3= 1.5*4-2^3= (1+2)*(3-4)/5= {key SIN}30)= {key LOG}100="
                   "{key LN}2= {key X^2}= 7{key X^-1}= {key (-)}5*3= 1{key EE}50*1{key EE}60="
                   "1/0= {key CLEAR}",
    "errors_and_entry": START + "2++= {Esc} 1/0= 2 {F6}{key ENTER} {S-Left}{Del}9= "
                        "{S-Left}{S-Left}{Ins}7= {key CLEAR}{key CLEAR}",
    "variables": START + "5" + STO + "A= 2.5" + STO + "B= A*B+1= {F6}{key (-)}*2= " + STO + "C="
                 "{key VARS}1= {key VARS}{S-Right}1= {F6}{key VARS}1= {key CLEAR}",
    "math_menu": START + "{key MATH}1 8= {key MATH}{S-Right}1 2.7= {key MATH}{S-Right}{S-Right}"
                 "1 {key (-)}3= 5{key MATH}{S-Right}{S-Right}{S-Right}1 3= {F6}{key MATH}1 2=",
    "mode_settings": START + "{key MODE}{S-Right}{key ENTER}{S-Down}{S-Right}{S-Right}"
                     "{S-Right}{key ENTER}{S-Down}{S-Right}{key ENTER}{S-Down}{S-Right}"
                     "{key ENTER}{key CLEAR} 1/3= {key SIN}90)= {key MODE}{key ENTER}"
                     "{S-Down}{key ENTER}{key CLEAR} 2/3=",
    "graph_function": START + "{F1}{key X|T}{key X^2}-2{S-Down}{key SIN}{key X|T}) {F5}"
                      "{wait 9}{F4}{S-Right}{S-Right}{S-Right}{S-Down}{S-Left}{wait 9}"
                      "{key CLEAR}",
    "range_and_zoom": START + "{F1}{key X|T}^3-{key X|T} {F2}{key (-)}3{S-Down}3{S-Down}1"
                      "{S-Down}{key (-)}2{S-Down}2{S-Down}.5{S-Down}{F5}{wait 9}{F3}2="
                      "{F3}3={F3}4 {F3}1{S-Right}{S-Right}={S-Down}{S-Down}{S-Right}={wait 9}"
                      "{F3}{S-Right}1 {key CLEAR}",
    "graph_trace_break": START + "{F1}{key X|T}{key X^2}{S-Down}{key COS}{key X|T}) {F5}{break}"
                         "{F5}{wait 20}{F4}{S-Up}{S-Right}{S-Right}{key ENTER}",
    "graph_modes": START + "{key MODE}{S-Down}{S-Down}{S-Down}{S-Right}{key ENTER}{S-Down}"
                   "{S-Right}{key ENTER}{S-Down}{S-Right}{key ENTER}{S-Down}{S-Right}{key ENTER}"
                   "{S-Down}{S-Right}{key ENTER}{key CLEAR}{F1}{key X|T}{S-Down}{key SIN}"
                   "{key X|T}){F2}0{S-Down}6.28{S-Down}.1{S-Down}{F5}{wait 20}{F4}{S-Right}"
                   "{S-Right}{S-Down}{key CLEAR}{key MODE}{S-Down}{S-Down}{S-Down}{key ENTER}"
                   "{S-Down}{S-Down}{S-Down}{S-Down}{S-Right}{key ENTER}{key CLEAR}{F1}"
                   "{key X|T}{key X^2}{F5}{wait 20}",
    "stat_plots": START + "{F6}{key MATRX}{S-Right}{S-Right}1 1{S-Down}2{S-Down}3{S-Down}5"
                  "{S-Down}4{S-Down}1{S-Down}" + QUIT + "{F6}{key MATRX}{S-Right}1= {wait 9}"
                  "{key CLEAR}{F6}{key MATRX}{S-Right}2= {wait 9}{key CLEAR}"
                  "{F6}{key MATRX}{S-Right}3= {wait 9}{key CLEAR}{F6}{key PRGM}6{key X|T}= {wait 9}"
                  "{key CLEAR}{F6}{key PRGM}7 0,{key X|T},{key (-)}1,1)= {wait 9}",
    "zoom_box_and_factors": START + "{F1}{key X|T}^3{F5}{F3}1{S-Left}{S-Left}{S-Up}={S-Right}"
                            "{S-Right}{S-Right}{S-Down}{S-Down}={wait 9}{F3}{S-Right}2{S-Down}"
                            "2={F3}2{S-Right}={F3}3={F3}5 {F3}6 {F4}{S-Left}{key CLEAR}",
    "program_run": START + program("1", "0" + STO + "A=" + LBL + "B=A+1" + STO + "A=" + DISP
                                   + "A=" + IF + "A" + LESS + "5=" + GOTO + "B", "COUNT")
                   + "{key PRGM}1=",
    "program_input": START + program("2", INPUT + "A=" + DISP + "A*A=" + PAUSE + "=" + DISP
                                     + "\"DONE\"", "SQ") + "{key PRGM}2=7= ={key CLEAR}",
    "program_endless": START + program("3", LBL + "A=" + GOTO + "A", "LOOP") + "{key PRGM}3="
                       "{Enter}2+2=",
    "matrix": START + "{key MATRX}{S-Right}1 2{S-Right}2{S-Down}1{S-Down}2{S-Down}3{S-Down}4"
              + QUIT + MAT_A + "*" + MAT_A + "= {key MATRX}5" + MAT_A + "= " + MAT_A
              + "{key MATRX}6= {key MATRX}1" + MAT_A + ",1,2)= {key MATRX}2" + MAT_A + ",1,2)="
              "{key MATRX}3 2," + MAT_A + ",1)= {key MATRX}4 2," + MAT_A + ",1,2)= " + MAT_A
              + "{key X^-1}= " + MAT_A + "{key X^2}= 3" + MAT_A + "= {key (-)}" + MAT_A + "="
              "{key MATRX}{S-Right}2 3{S-Right}1{S-Down}5{S-Down}6{S-Down}7" + QUIT + MAT_A + "+"
              + MAT_B + "= 2 " + MAT_A + "-" + MAT_A + "= " + MAT_A + STO + MAT_C + "=",
    "statistics": START + "{F6}{key MATRX}{S-Right}{S-Right}1 1{S-Down}2{S-Down}2{S-Down}4"
                  "{S-Down}3{S-Down}6{S-Down}4{S-Down}8{S-Down}" + QUIT
                  + "{F6}{key MATRX}1= {F6}{key MATRX}2= {F6}{key MATRX}{S-Right}2= {wait 9}",
    "draw_commands": START + "{F6}{key PRGM}1 0,0,5,5)= {F6}{key PRGM}{S-Right}1 1,1)="
                     "{F6}{key PRGM}2 {key X|T}{key X^2}= {F6}{key PRGM}{key ENTER}{key CLEAR}",
    "utility_screen": START + "5" + STO + "A=" + program("1", DISP + "A") + "{F9}{Enter}"
                      "{Down}{Enter}{Right}{Enter}{Esc}{Down}{Enter}{Esc}{Esc} 1+1=",
    "utility_program_file": START + program("1", DISP + "42", "OUT") + "{F9}{Right}{Down}"
                            "{Enter}1 P1{Enter}{Enter}{Up}{Enter}P1{Enter}{Enter}{Esc}",
    "utility_snapshots": START + "{F1}{key X|T}{F5}{wait 9}{F9}{Left}{Enter}{Enter}{Down}"
                         "{Enter}{Enter}{Down}{Down}{Down}{Enter}PIC{Enter}{Down}{Enter}PIC"
                         "{Enter}{Esc}",
    "display_view": START + "12*3= {F8}{S-Up}{S-Down}={Enter}{F8}{key DISPLAY}{key DISPLAY} 4=",
    "copy_paste": START + "6*7= {Ctrl-C}{key CLEAR}{Ctrl-V}+1= {paste 2*(3+4)-1} ="
                  "{paste Disp A}=",
    "shift_keys": START + "{F7}{F7}{F6}{F6}{F6}{F7}ABC{F7}{F6}{key ALPHA}{key 2nd}{key ALPHA}"
                  "{key MATH}{key SIN}{key 2nd}{key ON}",
    "mouse_keys": START + "{key SIN}{key X^2}1{key ENTER}"
                  "{rclick 320 100}{key UTILS}{Esc}{key ON}",
    "exit_button": START + "3*3={F10}",
    "no_mouse": START + "8/2= {F9}{Down}{Esc}{F8}{F8}",
    "reverse_slow": START + "1+2= {F8}{F8}{F9}{Esc}",
    "printer_off_line": START + "{F9}{Enter}{Enter}{Esc}{Esc}{Esc}",
    "screen_print_out_of_paper": START + "{F1}{key X|T}{F5}{F9}{Left}{Enter}{Enter}{Enter}{Esc}"
                                 "{Esc}",
    "screen_print_whole": START + "12345{F9}{Left}{Enter}{Enter}{Esc}",
    "warm_reset_image": "2+2= {F1}{key X|T}{F5}{wait 9}{key CLEAR}",
    "refused_image": "{Enter}{Esc}1+1=",
}

FLAGS = {
    "no_mouse": FLAG_NO_MOUSE,
    "reverse_slow": FLAG_REVERSE | FLAG_SLOW_MOUSE,
    "printer_off_line": FLAG_PRINTER_OFF_LINE,
    "screen_print_whole": FLAG_LONG_PAPER,
    "warm_reset_image": FLAG_IMAGE,
    "refused_image": FLAG_IMAGE,
}

PATCHES = {
    "refused_image": [(CONTEXT_BYTE, 0xEE)],
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "corpus", "calculator")
    os.makedirs(out, exist_ok=True)
    table = key_table()
    for name, script in SESSIONS.items():
        data = encode(script, table, FLAGS.get(name, 0), PATCHES.get(name, ()))
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    print(f"{len(SESSIONS)} sessions written to {out}")


if __name__ == "__main__":
    main()
