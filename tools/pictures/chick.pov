// Crocheted chick doll holding a white flag and a red flag, sitting on a
// tatami mat in front of a plain wall.  Rendered by make-pictures.sh.
//
// Pose parameters (pass on the command line as Declare=NAME=VALUE):
//   WhiteUp    0/1  white flag (hand on the left of the picture) raised
//   RedUp      0/1  red flag (hand on the right of the picture) raised
// Finer control, normally derived from the two switches above:
//   WhiteArm, RedArm      arm swing in degrees around the shoulder
//                         (0 = hanging straight down, 180 = straight up;
//                         the left arm uses negative values)
//   WhiteStick, RedStick  flag stick angle in degrees (0 = stick pointing up)
//   Quality               0 = quick preview (no radiosity, hard shadows)
//
// Units: 1 unit is roughly 5 cm.  x points to the right of the picture,
// y up, z away from the camera.  The doll sits at the origin.

#version 3.7;

#ifndef (WhiteUp)    #declare WhiteUp = 0;    #end
#ifndef (RedUp)      #declare RedUp = 0;      #end
#ifndef (Quality)    #declare Quality = 1;    #end
#ifndef (WhiteArm)   #declare WhiteArm   = (WhiteUp ? -152 : -58); #end
#ifndef (WhiteStick) #declare WhiteStick = (WhiteUp ?   14 : 104); #end
#ifndef (RedArm)     #declare RedArm     = (RedUp   ?  152 :  58); #end
#ifndef (RedStick)   #declare RedStick   = (RedUp   ?  -14 : -104); #end

global_settings {
  assumed_gamma 1.0
  max_trace_level 8
  ambient_light 0
  #if (Quality > 0)
  radiosity {
    pretrace_start 0.08
    pretrace_end   0.01
    count 70
    nearest_count 6
    error_bound 0.9
    recursion_limit 2
    low_error_factor 0.6
    gray_threshold 0.0
    minimum_reuse 0.015
    brightness 1.0
    adc_bailout 0.01/2
  }
  #end
}

#default { finish { ambient 0 diffuse 0.8 specular 0 } }

// ---------------------------------------------------------------------------
// Camera and light
// ---------------------------------------------------------------------------

camera {
  location <0, 4.1, -12.5>
  look_at  <0, 1.55, 0>
  right x*image_width/image_height
  angle 31.5
  #if (Quality > 0)
  // A little depth of field, as from a compact camera at close range.
  aperture 0.5
  focal_point <0, 1.45, -0.8>
  blur_samples 4, 16
  confidence 0.9
  variance 1/200
  #end
}

// Warm lamp up and to the left, a little in front of the doll.
light_source {
  <-5.5, 8.5, -8.5>
  srgb <1.00, 0.94, 0.86> * 1.5
  fade_distance 9 fade_power 2
  #if (Quality > 0)
  area_light <3.2, 0, 0>, <0, 0, 3.2>, 5, 5
  adaptive 1
  circular orient
  #end
}

// Soft fill from the right (daylight bouncing off a paper screen).
light_source {
  <8, 5.5, -6>
  srgb <0.92, 0.94, 1.00> * 0.10
  shadowless
}

// ---------------------------------------------------------------------------
// Crochet stitch pattern
// ---------------------------------------------------------------------------
// Amigurumi are worked in rounds of single crochet.  On a unit sphere the
// rounds are rings of constant latitude; each stitch looks like a small "V"
// made of two slanted loops.  The number of stitches per round shrinks
// towards the poles, like real increases and decreases, so the stitches keep
// roughly the same size all over.

#declare fFrac = function(T) { T - floor(T) }
// One slanted loop, an ellipse with half axes 0.19 x 0.46 tilted by (c, s).
#declare fLoop = function(a, b, c, sn) {
  max(0, 1 - pow((a*c + b*sn)/0.20, 2) - pow((b*c - a*sn)/0.47, 2))
}
// One stitch cell, cu and cv in -0.5 .. 0.5 (cv grows downwards).
#declare fCell = function(cu, cv) {
  max(fLoop(cu + 0.21, cv, 0.94, 0.34), fLoop(cu - 0.21, cv, 0.94, -0.34))
}
// Row coordinate R (0 at the top pole, M at the bottom pole).
#declare fRow = function(x, y, z, M) {
  acos(min(1, max(-1, y / (sqrt(x*x + y*y + z*z) + 1e-6)))) / pi * M
}
// Stitches in the round that contains row coordinate R.
#declare fPerRound = function(R, N, M) {
  max(6, floor(N * sin(pi * (floor(R) + 0.5) / M) + 0.5))
}
// Stitch column coordinate; the seam of each round is at the back (+z).
#declare fCol = function(x, y, z, R, N, M) {
  (atan2(x, -z) / (2*pi) + 0.5) * fPerRound(R, N, M) + 0.5 * mod(floor(R), 2)
}
#declare fStitch2 = function(x, y, z, R, N, M) {
  fCell(fFrac(fCol(x, y, z, R, N, M)) - 0.5, fFrac(R) - 0.5)
}
#declare fStitch = function(x, y, z, N, M) {
  fStitch2(x, y, z, fRow(x, y, z, M), N, M)
}

// Yarn texture for a piece modelled as a unit sphere (scaled afterwards).
// N stitches around the equator, M rounds from pole to pole.
#macro Yarn(Col, N, M)
  texture {
    pigment {
      function { fStitch(x, y, z, N, M) }
      turbulence 0.012
      color_map {
        [0.00 srgb Col * 0.70]
        [0.25 srgb Col * 0.86]
        [0.70 srgb Col * 0.97]
        [1.00 srgb Col * 1.02]
      }
    }
    normal {
      average
      normal_map {
        [3 function { fStitch(x, y, z, N, M) } 0.6 accuracy 0.004 turbulence 0.012]
        [1 bumps 0.45 scale 0.012]
        [1 wrinkles 0.35 scale 0.05]
      }
    }
    finish { ambient 0 diffuse 0.85 specular 0.02 roughness 0.2 brilliance 0.9 }
  }
#end

// Plain fuzzy yarn for small pieces (stems, loops).
#macro Fuzzy(Col)
  texture {
    pigment { granite color_map { [0 srgb Col*0.8] [1 srgb Col*1.03] } scale 0.05 }
    normal { average normal_map { [1 bumps 0.6 scale 0.015] [1 wrinkles 0.4 scale 0.04] } }
    finish { ambient 0 diffuse 0.85 specular 0 }
  }
#end

// ---------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------

#declare cYellow = <1.00, 0.89, 0.36>;
#declare cOrange = <0.98, 0.52, 0.12>;
#declare cPink   = <1.00, 0.55, 0.72>;
#declare cRedYrn = <0.82, 0.07, 0.10>;
#declare cGreen  = <0.33, 0.50, 0.16>;
#declare cStem   = <0.45, 0.33, 0.16>;

// ---------------------------------------------------------------------------
// Room: tatami floor, wall, skirting board
// ---------------------------------------------------------------------------

#declare WallZ = 2.3;

// Rush strands run towards the camera; every RowLen the weave pulls the
// strands down a little, which gives the familiar fine ribbing.
#declare StrandW = 0.075;
#declare RowLen  = 0.30;
#declare fTatamiStrand = function(x) { pow(abs(sin(pi * x / StrandW)), 0.6) }
#declare fTatamiRow = function(z) { min(1, 0.25 + 3.2 * abs(fFrac(z / RowLen) - 0.5)) }
#declare fTatami = function(x, z) { fTatamiStrand(x) * (0.55 + 0.45 * fTatamiRow(z)) }

#declare TatamiTex = texture {
  pigment {
    function { fTatami(x, z) }
    pigment_map {
      [0.0 srgb <0.62, 0.60, 0.40>]
      [0.6 cells
           color_map {
             [0.0 srgb <0.74, 0.73, 0.50>]
             [0.5 srgb <0.80, 0.77, 0.55>]
             [1.0 srgb <0.84, 0.80, 0.60>]
           }
           scale <StrandW, 1, 0.9>]
      [1.0 cells
           color_map {
             [0.0 srgb <0.80, 0.79, 0.56>]
             [0.5 srgb <0.86, 0.83, 0.61>]
             [1.0 srgb <0.90, 0.86, 0.66>]
           }
           scale <StrandW, 1, 0.9>]
    }
  }
  normal {
    average
    normal_map {
      [3 function { fTatami(x, z) } 0.5 accuracy 0.005]
      [1 bumps 0.2 scale <0.02, 0.02, 0.3>]
    }
  }
  finish { ambient 0 diffuse 0.8 specular 0.08 roughness 0.04 }
}

plane { y, 0 texture { TatamiTex } }

// Tatami border cloth along the long edge of the mat, on the right.
#declare HeriX0 = 2.95;
#declare HeriX1 = 3.40;
box {
  <HeriX0, -0.1, -30>, <HeriX1, 0.012, WallZ>
  texture {
    pigment {
      gradient x
      color_map {
        [0.00 srgb <0.10, 0.10, 0.12>]
        [0.12 srgb <0.10, 0.10, 0.12>]
        [0.12 srgb <0.22, 0.20, 0.16>]
        [0.18 srgb <0.22, 0.20, 0.16>]
        [0.18 srgb <0.09, 0.09, 0.11>]
        [1.00 srgb <0.09, 0.09, 0.11>]
      }
      scale HeriX1 - HeriX0
      translate x*HeriX0
    }
    normal { bumps 0.3 scale 0.01 }
    finish { ambient 0 diffuse 0.7 specular 0.12 roughness 0.05 }
  }
}

// Plastered wall.
#declare WallTex = texture {
  pigment {
    granite
    color_map { [0 srgb <0.80, 0.75, 0.66>] [1 srgb <0.83, 0.78, 0.69>] }
    scale 0.6
  }
  normal { granite 0.08 scale 0.08 }
  finish { ambient 0 diffuse 0.8 }
}

plane { -z, -WallZ texture { WallTex } }

// Dark wooden skirting board.
box {
  <-20, 0, WallZ - 0.06>, <20, 0.26, WallZ + 0.01>
  texture {
    pigment {
      wood
      turbulence 0.06
      color_map {
        [0.0 srgb <0.25, 0.14, 0.07>]
        [0.6 srgb <0.20, 0.11, 0.05>]
        [1.0 srgb <0.15, 0.08, 0.04>]
      }
      scale 0.35
      rotate y*90
    }
    finish { ambient 0 diffuse 0.7 specular 0.25 roughness 0.02 }
  }
}

// The rest of the room, so that light bounces around as it would indoors.
box {
  <-14, -0.01, -22>, <14, 12, WallZ + 0.5>
  hollow
  texture {
    pigment { srgb <0.78, 0.77, 0.75> }
    finish { ambient 0 diffuse 0.3 }
  }
}

// ---------------------------------------------------------------------------
// The chick
// ---------------------------------------------------------------------------

#declare BodyC = <0, 0.84, 0>;
#declare BodyS = <0.95, 0.88, 0.85>;
#declare HeadC = <0, 2.05, 0>;
#declare HeadS = <0.90, 0.84, 0.86>;

// Point on the head surface seen from the head centre in direction D,
// pushed out (positive) or sunk in (negative) by Off.
#macro OnHead(D, Off)
  #local Dn = vnormalize(D);
  #local K = 1 / sqrt(pow(Dn.x/HeadS.x, 2) + pow(Dn.y/HeadS.y, 2) + pow(Dn.z/HeadS.z, 2));
  (HeadC + Dn * (K + Off))
#end
#macro OnBody(D, Off)
  #local Dn = vnormalize(D);
  #local K = 1 / sqrt(pow(Dn.x/BodyS.x, 2) + pow(Dn.y/BodyS.y, 2) + pow(Dn.z/BodyS.z, 2));
  (BodyC + Dn * (K + Off))
#end

#declare Body = sphere {
  0, 1
  Yarn(cYellow, 58, 28)
  scale BodyS
  translate BodyC
}

#declare Head = sphere {
  0, 1
  Yarn(cYellow, 56, 28)
  rotate y*8
  scale HeadS
  translate HeadC
}

// Glossy black bead eye.
#macro Eye(D)
  sphere {
    0, 0.092
    texture {
      pigment { srgb <0.02, 0.02, 0.025> }
      finish { ambient 0 diffuse 0.4 specular 1.2 roughness 0.012
               reflection { 0.06, 0.12 fresnel } }
    }
    interior { ior 1.5 }
    scale <1, 1.08, 0.8>
    translate OnHead(D, -0.015)
  }
#end

#declare Eyes = union {
  Eye(< 0.36, 0.10, -1>)
  Eye(<-0.36, 0.10, -1>)
}

// Beak: a small crocheted cone, slightly flattened, pointing forward.
#declare Beak = union {
  sphere { 0, 1 Yarn(cOrange, 14, 8) scale <0.15, 0.11, 0.24> }
  sphere { 0, 1 Yarn(cOrange, 14, 8) scale <0.10, 0.07, 0.13> translate <0, -0.02, -0.18> }
  translate OnHead(<0, -0.13, -1>, -0.08)
}

// Headband ribbon, crocheted in pink in three rows along its length.
#declare fBand = function(x, y, z) {
  fCell(fFrac(atan2(y, x) / (2*pi) * 60 + 0.5 * mod(floor((z + 0.14) / 0.28 * 3), 2)) - 0.5,
        fFrac((z + 0.14) / 0.28 * 3) - 0.5)
}
#declare BandTilt = -26;
#declare Ribbon = intersection {
  difference {
    cylinder { <0, 0, -0.14>, <0, 0, 0.14>, 1.075 }
    cylinder { <0, 0, -0.20>, <0, 0, 0.20>, 0.975 }
  }
  sphere { <0, 0.35, 0>, 1.0 }   // tucks the ends into the head
  texture {
    pigment {
      function { fBand(x, y, z) }
      color_map { [0 srgb cPink*0.72] [0.3 srgb cPink*0.9] [1 srgb cPink] }
    }
    normal {
      average normal_map {
        [3 function { fBand(x, y, z) } 0.8 accuracy 0.003]
        [1 bumps 0.4 scale 0.012]
      }
    }
    finish { ambient 0 diffuse 0.85 specular 0 }
  }
  rotate x*BandTilt
  scale HeadS
  translate HeadC
}

// Little red hanging loop standing on top of the ribbon.
#declare Loop = torus {
  0.105, 0.032
  Fuzzy(cRedYrn)
  rotate x*90
  translate <0, 1.03*HeadS.y + 0.085, 0>
  rotate x*BandTilt
  translate HeadC
}

// Feet: flat orange pads with three toes, poking out in front.
#macro Foot(X, Turn)
  union {
    sphere { 0, 1 Yarn(cOrange, 18, 10) scale <0.21, 0.10, 0.30> }
    sphere { 0, 1 Yarn(cOrange, 10, 6) scale 0.075 translate <-0.12, -0.01, -0.25> }
    sphere { 0, 1 Yarn(cOrange, 10, 6) scale 0.08  translate < 0.00, -0.01, -0.29> }
    sphere { 0, 1 Yarn(cOrange, 10, 6) scale 0.075 translate < 0.12, -0.01, -0.25> }
    rotate y*Turn
    translate <X, 0.09, -0.66>
  }
#end

#declare Feet = union { Foot(-0.36, 12) Foot(0.36, -12) }

// Cherry motif sewn onto the belly.
#declare CherryP1 = OnBody(<-0.14, -0.14, -1>, 0.04);
#declare CherryP2 = OnBody(< 0.11, -0.19, -1>, 0.04);
#declare StemTop  = OnBody(<-0.01,  0.20, -1>, 0.015);
// Gently curved embroidered stem from P0 to P1, as a chain of short pieces.
#macro Stem(P0, P1, Bend)
  #local Nseg = 8;
  #for (I, 0, Nseg - 1)
    #local T0 = I / Nseg;
    #local T1 = (I + 1) / Nseg;
    #local Q0 = P0 + (P1 - P0) * T0 + Bend * sin(pi * T0);
    #local Q1 = P0 + (P1 - P0) * T1 + Bend * sin(pi * T1);
    cylinder { Q0, Q1, 0.016 }
    sphere { Q1, 0.016 }
  #end
#end

#declare Cherry = union {
  sphere { 0, 1 Yarn(cRedYrn, 12, 8) scale 0.085 translate CherryP1 }
  sphere { 0, 1 Yarn(cRedYrn, 12, 8) scale 0.085 translate CherryP2 }
  // stems, embroidered in brown
  union {
    Stem(CherryP1 + <0, 0.07, -0.02>, StemTop, <-0.03, 0, -0.01>)
    Stem(CherryP2 + <0, 0.07, -0.02>, StemTop, < 0.04, 0, -0.01>)
    Fuzzy(cStem)
  }
  // small leaf
  sphere {
    0, 1
    Fuzzy(cGreen)
    scale <0.10, 0.04, 0.025>
    rotate z*20
    translate StemTop + <0.08, 0.03, -0.01>
  }
}

// ---------------------------------------------------------------------------
// Arms and flags
// ---------------------------------------------------------------------------

#declare ShoulderR = < 0.76, 1.34, -0.18>;
#declare ShoulderL = <-0.76, 1.34, -0.18>;
#declare HandLocal = <0, -0.60, -0.02>;

// Stubby crocheted arm hanging from the origin; swung around z by Ang.
#macro Arm(Ang, Shoulder)
  sphere {
    0, 1
    Yarn(cYellow, 22, 12)
    scale <0.22, 0.43, 0.19>
    translate <0, -0.34, 0>
    rotate z*Ang
    translate Shoulder
  }
#end

#macro HandPos(Ang, Shoulder)
  (Shoulder + vrotate(HandLocal, z*Ang))
#end

// Wavy cloth as a smooth mesh.  u runs away from the stick (0 .. W),
// v along it (V0 .. V0+H); the cloth ripples more towards its free edge.
#declare fClothZ = function(U, V, W, A) {
  A * (0.15 + U / W) * sin(2*pi * U / 0.52 + 2.6 * V)
  + A * 0.35 * sin(2*pi * V / 0.45 + 3.1 * U)
}

#macro ClothMesh(W, H, V0, Side, A)
  #local NU = 20;
  #local NV = 14;
  #local E = 0.002;
  mesh2 {
    vertex_vectors {
      (NU + 1) * (NV + 1)
      #for (J, 0, NV)
        #for (I, 0, NU)
          #local U = W * I / NU;
          #local V = V0 + H * J / NV;
          , <Side * (0.02 + U), V, fClothZ(U, V, W, A)>
        #end
      #end
    }
    normal_vectors {
      (NU + 1) * (NV + 1)
      #for (J, 0, NV)
        #for (I, 0, NU)
          #local U = W * I / NU;
          #local V = V0 + H * J / NV;
          #local DU = (fClothZ(U + E, V, W, A) - fClothZ(U - E, V, W, A)) / (2 * E);
          #local DV = (fClothZ(U, V + E, W, A) - fClothZ(U, V - E, W, A)) / (2 * E);
          , vnormalize(<-Side * DU, -DV, 1>)
        #end
      #end
    }
    face_indices {
      NU * NV * 2
      #for (J, 0, NV - 1)
        #for (I, 0, NU - 1)
          #local K = J * (NU + 1) + I;
          , <K, K + 1, K + NU + 2>, <K, K + NU + 2, K + NU + 1>
        #end
      #end
    }
  }
#end

#declare StickLen = 1.22;
#declare FlagW = 0.90;
#declare FlagH = 0.62;

#declare WoodTex = texture {
  pigment {
    wood turbulence 0.05
    color_map { [0 srgb <0.80, 0.62, 0.40>] [1 srgb <0.68, 0.48, 0.28>] }
    scale 0.04 rotate x*90
  }
  finish { ambient 0 diffuse 0.75 specular 0.1 roughness 0.05 }
}

#declare WhiteCloth = texture {
  pigment { srgb <0.97, 0.97, 0.96> }
  normal { average normal_map { [1 bumps 0.15 scale 0.01] [1 wrinkles 0.06 scale 0.15] } }
  finish { ambient 0 diffuse 0.9 specular 0.02 }
}
#declare RedCloth = texture {
  pigment { srgb <0.86, 0.05, 0.07> }
  normal { average normal_map { [1 bumps 0.15 scale 0.01] [1 wrinkles 0.06 scale 0.15] } }
  finish { ambient 0 diffuse 0.82 specular 0.02 }
}

// A flag with its grip at the origin, stick along +y, cloth towards Side.
#macro Flag(Cloth, Side)
  union {
    cylinder { <0, -0.20, 0>, <0, StickLen, 0>, 0.027 texture { WoodTex } }
    sphere { <0, StickLen + 0.02, 0>, 0.048 texture { WoodTex } }
    object {
      ClothMesh(FlagW, FlagH, StickLen - 0.06 - FlagH, Side, 0.045)
      texture { Cloth }
    }
  }
#end

#macro HeldFlag(Cloth, Side, ArmAng, StickAng, Shoulder)
  object {
    Flag(Cloth, Side)
    rotate z*StickAng
    translate HandPos(ArmAng, Shoulder)
  }
#end

// ---------------------------------------------------------------------------
// Put it together
// ---------------------------------------------------------------------------

union {
  object { Body }
  object { Head }
  object { Eyes }
  object { Beak }
  object { Ribbon }
  object { Loop }
  object { Feet }
  object { Cherry }
  Arm(WhiteArm, ShoulderL)
  Arm(RedArm, ShoulderR)
  HeldFlag(WhiteCloth, -1, WhiteArm, WhiteStick, ShoulderL)
  HeldFlag(RedCloth,    1, RedArm,   RedStick,   ShoulderR)
}
