-- Hauptskript der Anlage „Rundkurs“
-- Wird in jedem Takt aufgerufen; zählt die Takte und ruft die Module auf.

local takte = 0

function Takt()
  takte = takte + 1
  if takte % 5 == 0 then
    print("Anlage Rundkurs: " .. takte .. " Takte")
  end
  return 1
end
