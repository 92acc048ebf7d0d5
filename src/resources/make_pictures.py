#!/usr/bin/env python3
"""Draws the program's pictures and writes each as a PNG at its design size
and at twice that (name@2x.png), so that they stay sharp on screens that scale.

The drawings are SVG, made here; rsvg-convert (Debian: librsvg2-bin) renders
them. The PNGs are kept in the repository, so the build needs neither; run
this after changing a drawing:  python3 src/resources/make_pictures.py

The toolbar pictures carry no word: the program writes the button's word on
them in the user's language.
"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

NAVY = "#1f3a5f"
INK = "#142742"

# A sheet of paper with a folded corner and lines of text, as every toolbar
# picture shows one.
PAGE = f"""
  <path d="M15.5 6.5 H33.5 L40.5 13.5 V40.5 H15.5 Z" fill="#fbfcfd" stroke="{NAVY}"
        stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M33.5 6.5 V13.5 H40.5" fill="#d9dfe8" stroke="{NAVY}" stroke-width="1.4"
        stroke-linejoin="round"/>
  <g stroke="#c5d0de" stroke-width="1.6" stroke-linecap="round">
    <path d="M19.5 14.5 H30"/><path d="M19.5 19 H36.5"/><path d="M19.5 23 H36.5"/>
    <path d="M19.5 27 H36.5"/><path d="M19.5 31 H36.5"/><path d="M19.5 35 H33"/>
  </g>"""

BADGE_GRADIENTS = """
  <linearGradient id="orange" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fcd38f"/><stop offset="1" stop-color="#e49a35"/>
  </linearGradient>
  <linearGradient id="red" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f08a8f"/><stop offset="1" stop-color="#d23b45"/>
  </linearGradient>"""

SYMBOLS = {
    "new": PAGE + """
  <circle cx="41" cy="35.5" r="9" fill="url(#orange)" stroke="#c4801f" stroke-width="1.3"/>
  <path d="M41 30 V41 M35.5 35.5 H46.5" stroke="#ffffff" stroke-width="3"
        stroke-linecap="round"/>""",
    "edit": PAGE + f"""
  <g transform="rotate(45 38 26)">
    <rect x="34.5" y="6" width="7" height="5" rx="1.5" fill="#e7828b" stroke="#a9404a"
          stroke-width="1"/>
    <rect x="34.5" y="10.5" width="7" height="3" fill="#b8bec8" stroke="#6d7580"
          stroke-width="0.8"/>
    <rect x="34.5" y="13.5" width="7" height="21" fill="#f5b740" stroke="#b37614"
          stroke-width="1"/>
    <path d="M34.5 34.5 L38 42.5 L41.5 34.5 Z" fill="#f6dfb4" stroke="#b37614"
          stroke-width="0.9" stroke-linejoin="round"/>
    <path d="M37 40.2 L38 42.5 L39 40.2 Z" fill="{NAVY}"/>
  </g>""",
    "delete": PAGE + """
  <circle cx="41" cy="35.5" r="9" fill="url(#red)" stroke="#a52a33" stroke-width="1.3"/>
  <path d="M37.3 31.8 L44.7 39.2 M44.7 31.8 L37.3 39.2" stroke="#ffffff" stroke-width="2.8"
        stroke-linecap="round"/>""",
    "search": PAGE + f"""
  <path d="M40 33.5 L48 42.5" stroke="#b9761b" stroke-width="5.6" stroke-linecap="round"/>
  <path d="M40 33.5 L48 42.5" stroke="#f0a93a" stroke-width="3.6" stroke-linecap="round"/>
  <circle cx="33" cy="25" r="9.5" fill="#cfe3f5" fill-opacity="0.75" stroke="{NAVY}"
          stroke-width="2.6"/>
  <path d="M27.8 22.5 A6 6 0 0 1 31.5 18.8" fill="none" stroke="#ffffff" stroke-width="1.6"
        stroke-linecap="round"/>""",
}


def button(symbol, pressed):
    """A 66 x 65 toolbar picture: a raised or pressed face with the symbol."""
    if pressed:
        face = """
  <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#bec1c6"/><stop offset="1" stop-color="#cacdd1"/>
  </linearGradient>"""
        edges = """
  <path d="M0.5 64.5 V0.5 H65.5" fill="none" stroke="#3c4046"/>
  <path d="M1.5 63.5 V1.5 H64.5" fill="none" stroke="#868b92"/>
  <path d="M0.5 64.5 H65.5 V0.5" fill="none" stroke="#ffffff"/>
  <path d="M1.5 63.5 H64.5 V1.5" fill="none" stroke="#e6e8eb"/>"""
        shift, dim = "translate(1 1)", '<rect width="66" height="65" fill="#000" opacity="0.04"/>'
    else:
        face = """
  <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#e5e7ea"/><stop offset="1" stop-color="#d3d6da"/>
  </linearGradient>"""
        edges = """
  <path d="M0.5 64.5 V0.5 H65.5" fill="none" stroke="#ffffff"/>
  <path d="M1.5 63.5 V1.5 H64.5" fill="none" stroke="#f2f3f5"/>
  <path d="M0.5 64.5 H65.5 V0.5" fill="none" stroke="#3c4046"/>
  <path d="M1.5 63.5 H64.5 V1.5" fill="none" stroke="#868b92"/>"""
        shift, dim = "translate(0 0)", ""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="66" height="65" viewBox="0 0 66 65">
 <defs>{face}{BADGE_GRADIENTS}
 </defs>
 <rect width="66" height="65" fill="url(#face)"/>
 <g transform="{shift}">{SYMBOLS[symbol]}
 </g>{dim}{edges}
</svg>"""


def logo(dark):
    """The maker's logo, 241 x 65, on a transparent background."""
    word, rule, line = ("#e8eef7", "#e8a33c", "#b9c6d8") if dark else (NAVY, "#e8a33c", "#4b5d77")
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="241" height="65" viewBox="0 0 241 65">
 <defs>
  <clipPath id="disc"><circle cx="32.5" cy="32.5" r="27"/></clipPath>
  <linearGradient id="sun" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#fbd27e"/><stop offset="1" stop-color="#e99a2c"/>
  </linearGradient>
 </defs>
 <circle cx="32.5" cy="32.5" r="30" fill="{NAVY}" stroke="#e8a33c" stroke-width="2.2"/>
 <g clip-path="url(#disc)">
  <circle cx="32.5" cy="32.5" r="27" fill="#203f6b"/>
  <g stroke="#f2b544" stroke-width="2" stroke-linecap="round">
   <path d="M32.5 8 V12"/><path d="M21 11.5 L23 15"/><path d="M44 11.5 L42 15"/>
   <path d="M12.5 19 L16 21"/><path d="M52.5 19 L49 21"/>
  </g>
  <circle cx="32.5" cy="27" r="10" fill="url(#sun)"/>
  <path d="M10 29 H55" stroke="#e8a33c" stroke-width="1.2"/>
  <path d="M12 27 Q22 24 32.5 28 Q43 24 53 27 V45 Q43 42 32.5 46 Q22 42 12 45 Z"
        fill="#fbfcfd" stroke="#a8b6c9" stroke-width="1"/>
  <path d="M32.5 28 V46" stroke="#a8b6c9" stroke-width="1"/>
  <g stroke="#b9c8da" stroke-width="1.1">
   <path d="M15 31 Q23 29 30 32"/><path d="M15 35 Q23 33 30 36"/><path d="M15 39 Q23 37 30 40"/>
   <path d="M35 32 Q42 29 50 31"/><path d="M35 36 Q42 33 50 35"/><path d="M35 40 Q42 37 50 39"/>
  </g>
  <path d="M8 50 Q14 47 20 50 T32 50 T44 50 T56 50" fill="none" stroke="#7fb0e0"
        stroke-width="1.8"/>
  <path d="M8 55 Q14 52 20 55 T32 55 T44 55 T56 55" fill="none" stroke="#5b8fc6"
        stroke-width="1.8"/>
 </g>
 <text x="71" y="37" font-family="DejaVu Serif" font-weight="bold" font-size="24.2"
       fill="{word}">Tallowmere</text>
 <path d="M71 45.5 H233" stroke="{rule}" stroke-width="1.6"/>
 <text x="71.5" y="58.5" font-family="DejaVu Sans" font-size="10.6" letter-spacing="1.75"
       fill="{line}">Information Technology</text>
</svg>"""


def window_icon():
    """The window icon, 64 x 64: a bound diary with a clasp and a ribbon."""
    return """<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
 <defs>
  <linearGradient id="cover" x1="0" y1="0" x2="1" y2="0">
   <stop offset="0" stop-color="#2b4f82"/><stop offset="1" stop-color="#1e3a63"/>
  </linearGradient>
 </defs>
 <rect x="12" y="5" width="42" height="53" rx="4" fill="#f1e6cc" stroke="#c9b98f"
       stroke-width="1"/>
 <rect x="9" y="3" width="42" height="53" rx="4" fill="url(#cover)" stroke="#132845"
       stroke-width="1.2"/>
 <rect x="9" y="3" width="8" height="53" rx="3" fill="#162d4d"/>
 <g stroke="#e8a33c" stroke-width="1.6"><path d="M10.5 10 H16"/><path d="M10.5 49 H16"/></g>
 <rect x="23" y="14" width="22" height="12" rx="2" fill="#f6e7c4" stroke="#d4a85a"
       stroke-width="1"/>
 <g stroke="#d9b57a" stroke-width="1.2"><path d="M26.5 18.5 H41.5"/><path d="M26.5 22 H38"/></g>
 <rect x="46" y="27" width="11" height="9" rx="2.5" fill="#eaa53a" stroke="#b57616"
       stroke-width="1"/>
 <circle cx="51" cy="31.5" r="1.6" fill="#b57616"/>
 <path d="M38 55 V62 L41 59.5 L44 62 V55 Z" fill="#d23b45" stroke="#a52a33" stroke-width="0.8"/>
</svg>"""


def render(name, svg):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as drawing:
        drawing.write(svg)
    try:
        for zoom, suffix in ((1, ""), (2, "@2x")):
            out = os.path.join(HERE, f"{name}{suffix}.png")
            subprocess.run(["rsvg-convert", "--zoom", str(zoom), "-o", out, drawing.name],
                           check=True)
    finally:
        os.unlink(drawing.name)


def main():
    for symbol in SYMBOLS:
        render(f"{symbol}_up", button(symbol, pressed=False))
        render(f"{symbol}_down", button(symbol, pressed=True))
    render("logo", logo(dark=False))
    render("logo_dark", logo(dark=True))
    render("diary", window_icon())


if __name__ == "__main__":
    main()
