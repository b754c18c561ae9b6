-- Signalsteuerung für Blockstrecken
-- Schaltet ein Signal auf Halt, sobald der folgende Abschnitt belegt ist.

local Signalsteuerung = {}

local abschnitte = {}

function Signalsteuerung.melde(abschnitt, belegt)
  abschnitte[abschnitt] = belegt
end

function Signalsteuerung.stellung(abschnitt)
  if abschnitte[abschnitt + 1] then
    return "Halt"
  end
  return "Fahrt"
end

return Signalsteuerung
